// Root of the symbol class family: every unit symbol, operator and separator
// the library writes or reads is an ISymbol. Both sides (parse and format)
// inherit it virtually, so an object that serves both directions holds one
// ISymbol sub-object and can be deleted through any of its interface pointers.
#pragma once

#include <type_traits>
#include <typeinfo>

namespace norvel::platform::core::units {

class IFormatSymbol;
class IParseSymbol;

class ISymbol {
public:
    // Pure, so that ISymbol itself stays abstract; defined below.
    virtual ~ISymbol() = 0;

    // The two sides of an object, or null: SymbolCast answers casts to the
    // interfaces with these instead of a walk through the virtual bases.
    virtual const IFormatSymbol* FormatSide() const { return nullptr; }
    virtual const IParseSymbol* ParseSide() const { return nullptr; }

protected:
    ISymbol() = default;
    ISymbol(const ISymbol&) = default;
    ISymbol& operator=(const ISymbol&) = default;
};

inline ISymbol::~ISymbol() = default;

/// Run-time conversion between the sides of a symbol object (and to concrete
/// classes). A null pointer or an object of another kind gives null; callers
/// treat that as "not a symbol of the kind I need".
///
/// Most casts ask whether a symbol is of one concrete class, and most often
/// it is: that case is answered from the object's own type, without the walk
/// through the class hierarchy that a dynamic_cast makes (classes of the
/// family derive publicly, so the two answers agree). A class marked final
/// (the operators, separators, numbers and results the evaluator asks about
/// most) has no other object that could be seen as it, so a different type
/// is answered with null at once, without the walk.
template <class T, class S>
inline const T* SymbolCast(const S* symbol)
{
    if (!symbol)
        return nullptr;
    if constexpr (std::is_same<std::remove_const_t<T>, IFormatSymbol>::value) {
        return symbol->FormatSide();
    } else if constexpr (std::is_same<std::remove_const_t<T>, IParseSymbol>::value) {
        return symbol->ParseSide();
    } else {
        if (typeid(*symbol) == typeid(T))
            return static_cast<const T*>(dynamic_cast<const void*>(symbol));
        if constexpr (std::is_final<std::remove_const_t<T>>::value)
            return nullptr;
        else
            return dynamic_cast<const T*>(symbol);
    }
}

template <class T, class S>
inline T* SymbolCast(S* symbol)
{
    // The object is as modifiable as the pointer given.
    return const_cast<T*>(SymbolCast<T>(static_cast<const S*>(symbol)));
}

} // namespace norvel::platform::core::units

// Root of the symbol class family: every unit symbol, operator and separator
// the library writes or reads is an ISymbol. Both sides (parse and format)
// inherit it virtually, so an object that serves both directions holds one
// ISymbol sub-object and can be deleted through any of its interface pointers.
#pragma once

namespace norvel {
namespace platform {
namespace core {
namespace units {

class ISymbol {
public:
    // Pure, so that ISymbol itself stays abstract; defined below.
    virtual ~ISymbol() = 0;

protected:
    ISymbol() = default;
    ISymbol(const ISymbol&) = default;
    ISymbol& operator=(const ISymbol&) = default;
};

inline ISymbol::~ISymbol() = default;

/// Run-time conversion between the sides of a symbol object (and to concrete
/// classes). A null pointer or an object of another kind gives null; callers
/// treat that as "not a symbol of the kind I need".
template <class T, class S>
inline T* SymbolCast(S* symbol)
{
    return symbol ? dynamic_cast<T*>(symbol) : nullptr;
}

template <class T, class S>
inline const T* SymbolCast(const S* symbol)
{
    return symbol ? dynamic_cast<const T*>(symbol) : nullptr;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel

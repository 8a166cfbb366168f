// Turns what a user types for a unit, symbol or group (an id, a global
// name, a symbol text or a display name) into a catalogue id, and names
// catalogue entries for output.
#pragma once

#include <NvUnitsFormatter.h>

#include <QString>
#include <QStringList>
#include <QVector>

namespace nvunits {

enum class IdKind { Group, Unit, Symbol };

IdKind kindOf(int id);
inline int groupOf(int id) { return id & 0xFF000; }
inline int unitOf(int id) { return id & 0xFFFFF; }
/// "0x202001": ids as the catalogue writes them.
QString hexId(int id);

class UnitResolver {
public:
    enum Accept { AcceptGroup = 1, AcceptUnit = 2, AcceptSymbol = 4 };

    explicit UnitResolver(const norvel::platform::core::units::UnitsFormatter& formatter);

    /// The id that name stands for, or 0 with error set (and candidates
    /// listed when the name is ambiguous).
    int resolve(const QString& name, int accept, QString* error) const;

    QString displayName(int id) const;
    QString globalName(int id) const;
    /// "a length", "an angle": the dimension of a unit in running text.
    QString dimensionPhrase(int unit) const;
    /// The formatter's locale name ("de-DE").
    QString locale() const;

    QVector<int> groups() const;
    QVector<int> units(int group) const;
    QVector<int> symbols(int unit) const;
    bool exists(int id) const;

private:
    struct Entry {
        int id;
        QString text;
    };
    void loadTexts() const;
    QString describe(int id) const;

    const norvel::platform::core::units::UnitsFormatter& m_formatter;
    mutable bool m_loaded = false;
    mutable QVector<Entry> m_symbolTexts;
    mutable QVector<Entry> m_unitNames;
    mutable QVector<Entry> m_groupNames;
};

} // namespace nvunits

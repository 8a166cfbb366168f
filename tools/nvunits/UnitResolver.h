// Turns what a user types for a unit, symbol or group (an id, a global
// name, a symbol text or a display name) into a catalogue id, and names
// catalogue entries for output.
#pragma once

#include <NvUnitsFormatter.h>

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <string>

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
    // Its entries view its own pools of text.
    UnitResolver(const UnitResolver&) = delete;
    UnitResolver& operator=(const UnitResolver&) = delete;

    /// The id that name stands for, or 0 with error set (and candidates
    /// listed when the name is ambiguous).
    int resolve(const QString& name, int accept, QString* error) const;

    /// What a convert or parse target names.
    struct Target {
        int unit = 0;            ///< the catalogue unit, 0 for an expression no unit matches
        int symbol = 0;          ///< the symbol to write with, 0 for the unit's default
        // An expression of units that no catalogue unit matches ("hPa"):
        // values are read in probeUnit and given as value * factor + offset
        // of base, written with the text as typed.
        int probeUnit = 0;
        double factor = 1.0;
        double offset = 0.0;
        QString text;
    };
    /// Resolves a target as the reader reads text: an id; a short name of a
    /// compound symbol; a symbol text of the locale (case matters) or a
    /// spelling the reader takes for one unit; a global name; a display
    /// name in any letter case, singular or plural; last an expression the
    /// reader reads, matched to the catalogue unit of its dimension and
    /// factor. False with error set when nothing matches or it is ambiguous.
    bool resolveTarget(const QString& name, Target* target, QString* error) const;
    /// The symbol a unit is written with when only the unit is named: its
    /// first that is not its name, where it has one.
    int writingSymbol(int unit) const;
    /// The short name a user types for a compound symbol ("ft-in"), or empty.
    static QString shortName(int symbol);
    /// Every short name with its symbol, for the help text.
    static QStringList shortNames();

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

    /// Fetches every symbol text, unit name and group name now. A resolver
    /// otherwise fetches each kind when a step first needs it (a target
    /// that is a symbol text needs no display names); the answers are the
    /// same either way.
    void loadAllTexts() const;

private:
    struct Entry {
        int id;
        QStringView text; ///< in the pool of its kind
    };
    // Each kind of text is fetched once, the first time a step reads it:
    // all of a kind, in catalogue order.
    void loadSymbolTexts() const;
    // The symbols whose text in the locale is exactly text, in catalogue order.
    QVector<int> symbolsWithText(const QString& text) const;
    void loadUnitNames() const;
    void loadGroupNames() const;
    void loadAccepted(int accept) const;
    void fetchTexts(const QVector<int>& ids, QString& pool, QVector<Entry>& entries) const;
    // Writes the display name of id at used in pool (grown as needed) and
    // moves used past it.
    void appendDisplayName(int id, QString& pool, qsizetype& used) const;
    QString describe(int id) const;
    QString unknown(const QString& name, int accept) const;
    // The catalogue units the reader takes "1 text" for (by dimension,
    // factor and offset), in catalogue order; false when it reads no quantity.
    bool readAsUnits(const QString& text, QVector<int>* units, Target* expression) const;

    const norvel::platform::core::units::UnitsFormatter& m_formatter;
    mutable bool m_symbolTextsLoaded = false;
    mutable bool m_unitNamesLoaded = false;
    mutable bool m_groupNamesLoaded = false;
    mutable QVector<Entry> m_symbolTexts;
    mutable QVector<Entry> m_unitNames;
    mutable QVector<Entry> m_groupNames;
    // Each kind's texts one after another, written once, when the kind is
    // fetched: a string each would cost more than fetching the text.
    mutable QString m_symbolPool;
    mutable QString m_unitPool;
    mutable QString m_groupPool;
};

} // namespace nvunits

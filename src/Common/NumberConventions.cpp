// The number conventions table and its look-up by locale name.
#include "Common/NumberConventions.h"

#include <iterator>

namespace norvel::platform::core::locale {

namespace {

const NumberConventions kNumberConventions[] = {
#include "Common/NumberConventionsTable.inc"
};

const int kNumberConventionsSize = int(std::size(kNumberConventions));

const NumberConventions* FindExact(const QString& name)
{
    for (const NumberConventions& row : kNumberConventions) {
        if (name.compare(QLatin1String(row.locale), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace

const NumberConventions* FindNumberConventions(const QString& locale)
{
    QString name = locale;
    name.replace(QLatin1Char('_'), QLatin1Char('-'));
    while (!name.isEmpty()) {
        if (const NumberConventions* row = FindExact(name))
            return row;
        const int dash = name.lastIndexOf(QLatin1Char('-'));
        name.truncate(dash < 0 ? 0 : dash);
    }
    return nullptr;
}

const NumberConventions* NumberConventionsEntries()
{
    return kNumberConventions;
}

int NumberConventionsSize()
{
    return kNumberConventionsSize;
}

} // namespace norvel::platform::core::locale

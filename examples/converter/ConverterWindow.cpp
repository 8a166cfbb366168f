// The converter window: the field reads what is typed, the table writes the
// field's quantity once per unit of the group.
#include "ConverterWindow.h"

#include <NvCoreUnitsUI/NvCoreUnits.h>
#include <NvCoreUnitsUI/NvUnitsLineEdit.h>
#include <NvCoreUnitsUI/NvUnitsManager.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

// The length group and its metre: what the window opens with.
constexpr int kLengthGroup = 0x2000;
constexpr int kMetre = 0x2001;

// Copies UTF-16 code units one for one, so a character outside the basic plane stays two surrogate
// elements even where wchar_t is 32 bits wide.
std::wstring Wide(const QString& text)
{
    std::wstring wide;
    for (const QChar c : text)
        wide.push_back(static_cast<wchar_t>(c.unicode()));
    return wide;
}

// The catalogue calls take a null pointer to return a count and a buffer to fill it. The caller
// makes the first call and passes the count; this sizes the buffer and makes the second. A zero or
// negative count gives an empty vector and fill is not called.
std::vector<int> Ids(int count, const std::function<int(int*)>& fill)
{
    std::vector<int> ids(static_cast<std::size_t>(std::max(count, 0)));
    if (!ids.empty())
        fill(ids.data());
    return ids;
}

// The unit's short symbol where it has one besides its name (its first
// symbol): the table's first column names the unit already.
int ShortSymbol(int unit)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const std::vector<int> symbols = Ids(config->GetUnitSymbols(unit, nullptr),
                                         [config, unit](int* out) { return config->GetUnitSymbols(unit, out); });
    // With symbols {a, b, c} this returns b; with only {a}, or none, it returns 0.
    return symbols.size() > 1 ? symbols[1] : 0;
}

} // namespace

// The header declares m_formatter before m_value, so the formatter is already constructed when the
// field receives it here.
ConverterWindow::ConverterWindow(const QStringList& locales, QWidget* parent)
    : QWidget(parent),
      m_value(new UnitsLineEdit(kMetre, ShortSymbol(kMetre), m_formatter, this)),
      m_locale(new QComboBox(this)),
      m_group(new QComboBox(this)),
      m_unit(new QComboBox(this)),
      m_table(new QTableWidget(this))
{
    setWindowTitle(tr("Unit converter"));
    m_locale->addItems(locales);
    m_table->setColumnCount(2);
    m_table->horizontalHeader()->setVisible(false);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);

    auto* form = new QFormLayout;
    form->addRow(tr("Locale"), m_locale);
    form->addRow(tr("Quantity"), m_group);
    form->addRow(tr("Unit"), m_unit);
    form->addRow(tr("Value"), m_value);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_table, 1);
    resize(520, 560);

    // Connected only after addItems above, because adding the first locale already changes the
    // current index. The explicit applyLocale call below does the first fill instead, once the
    // layout and the other connections exist.
    connect(m_locale, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { applyLocale(); });
    connect(m_group, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { fillUnits(); });
    connect(m_unit, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { unitChosen(); });
    connect(m_value, &UnitsLineEdit::valueChanged, this, [this] { fillConversions(); });

    m_value->setValue(1.0);
    applyLocale();
}

ConverterWindow::~ConverterWindow()
{
    // The children outlive this part of the window: hiding them while the
    // QWidget part is torn down moves the focus out of the value field, which
    // then commits its text. Its signal must not reach this object any more.
    m_value->disconnect(this);
}

// The group must be set first: when it changes, its signal runs fillUnits, and only then does the
// unit list hold the ids that findData searches. An id that is not in a list gives index -1, which
// clears that chooser.
void ConverterWindow::chooseUnit(int group, int unit)
{
    m_group->setCurrentIndex(m_group->findData(group));
    m_unit->setCurrentIndex(m_unit->findData(unit));
}

void ConverterWindow::applyLocale()
{
    const QString name = m_locale->currentText();
    const std::wstring wide = Wide(name);
    // The names come from the translations of the current locale.
    UnitsManager::GetInstance()->SetCurrentLocale(wide.c_str());
    UnitsFormatter formatter(wide.c_str());
    // Numbers in the locale's own conventions too, not only its names.
    formatter.ApplyNumberConventions(nullptr);
    m_formatter = formatter;
    m_value->setFormatter(m_formatter);

    // Both ids are read before fillGroups clears the list. Ids are kept rather than row numbers
    // because the groups are sorted by translated name, so the same group can land on another row
    // in another language. While the choosers are still empty, during construction, length and
    // metre are used.
    const int group0 = m_group->count() ? m_group->currentData().toInt() : kLengthGroup;
    const int unit0 = m_unit->count() ? m_unit->currentData().toInt() : kMetre;
    fillGroups();
    chooseUnit(group0, unit0);
    // Setting a chooser to the index it already has emits nothing, so the table is refilled here
    // to pick up the new names and number conventions.
    fillConversions();
}

QString ConverterWindow::displayName(int id) const
{
    return m_formatter.displayName(id);
}

void ConverterWindow::fillGroups()
{
    // Clearing and adding items move the current index; unblocked, each move would run fillUnits
    // for a group nobody chose.
    const QSignalBlocker blocker(m_group);
    m_group->clear();
    const UnitsConfig* config = UnitsConfig::GetInstance();
    for (int group : Ids(config->GetUnitGroups(nullptr), [config](int* out) { return config->GetUnitGroups(out); }))
        m_group->addItem(displayName(group), group);
    // Sorting moves each id together with its name, so lookups by id still work afterwards.
    m_group->model()->sort(0);
}

void ConverterWindow::fillUnits()
{
    {
        // The blocker lives only in this inner scope. The first unit added becomes current without
        // a signal, and the direct unitChosen call after the scope handles it once, with the list
        // complete.
        const QSignalBlocker blocker(m_unit);
        m_unit->clear();
        const UnitsConfig* config = UnitsConfig::GetInstance();
        const int group = m_group->currentData().toInt();
        for (int unit : Ids(config->GetUnitTypes(group, nullptr),
                            [config, group](int* out) { return config->GetUnitTypes(group, out); }))
            m_unit->addItem(displayName(unit), unit);
    }
    unitChosen();
}

void ConverterWindow::unitChosen()
{
    // An empty chooser yields an invalid variant, which reads as 0; the field then keeps its unit.
    // A unit the field already has is not set again.
    const int unit = m_unit->currentData().toInt();
    if (unit != 0 && unit != m_value->unit())
        m_value->setUnit(unit, ShortSymbol(unit));
    fillConversions();
}

// Converts the field's value to the base unit once, then from the base to each unit of the group,
// so no pairwise conversions are needed. The converters return 0 on success.
void ConverterWindow::fillConversions()
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    const int group = m_group->currentData().toInt();
    const std::vector<int> units = Ids(config->GetUnitTypes(group, nullptr),
                                       [config, group](int* out) { return config->GetUnitTypes(group, out); });
    const UnitConverter* from = config->FindConverter(m_value->unit());
    double base = 0.0;
    // Without a converter for the field's unit, or when its conversion fails, every row still
    // shows its unit name but has an empty value.
    const bool known = from && from->ConvertToBase(m_value->value(), &base, from->GetDimTag()) == 0;
    m_table->setRowCount(static_cast<int>(units.size()));
    int row = 0;
    for (int unit : units) {
        QString text;
        const UnitConverter* to = config->FindConverter(unit);
        double value = 0.0;
        if (known && to && to->ConvertFromBase(base, to->GetDimTag(), &value) == 0)
            text = m_formatter.toString(value, unit, ShortSymbol(unit));
        // The table owns the items and deletes the ones they replace, so refilling does not
        // accumulate old cells.
        m_table->setItem(row, 0, new QTableWidgetItem(displayName(unit)));
        m_table->setItem(row, 1, new QTableWidgetItem(text));
        ++row;
    }
}

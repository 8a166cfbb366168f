// Damaged copies of the shipped translation files, loaded through the units
// manager and the display names: none of them may crash the host, a copy
// that fails the file check must answer exactly as a missing file does, and
// a file rewritten in place while it is loaded must not reach the names
// that were already loaded from it.
#include "Common/TranslationFile.h"
#include "Common/Translator.h"
#include "Common/NvUnitsManagerImp.h"
#include "NvUnitsManager.h"
#include "Units/NvUnitsDisplayNames.h"
#include "Units/UnitsNameTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

const QString kLibDir = QStringLiteral(NV_TEST_TRANSLATIONS_DIR);
const char* const kFiles[] = {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm",
                              "NvCoreUnitsUI_units_parsing_alternate_symbols.qm"};
const int kMagicSize = 16;
const int kSectionHeaderSize = 5;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

quint32 Get32(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

void Put32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
}

// Where an intact file keeps its 32-bit fields worth breaking: the section
// lengths, the lengths of the message fields, and the hash table's offsets.
struct Layout {
    std::vector<int> lengths;
    std::vector<int> hashOffsets;
};

Layout LayoutOf(const QByteArray& b)
{
    Layout layout;
    int p = kMagicSize;
    while (p + kSectionHeaderSize <= b.size()) {
        const unsigned char tag = static_cast<unsigned char>(b[p]);
        const int length = static_cast<int>(Get32(b, p + 1));
        layout.lengths.push_back(p + 1);
        const int body = p + kSectionHeaderSize;
        if (tag == 0x42) {
            for (int e = body; e + 8 <= body + length; e += 8)
                layout.hashOffsets.push_back(e + 4);
        } else if (tag == 0x69) {
            for (int m = body; m < body + length;) {
                const unsigned char field = static_cast<unsigned char>(b[m++]);
                if (field == 1)
                    continue;
                layout.lengths.push_back(m);
                m += 4 + (field == 5 ? 0 : static_cast<int>(Get32(b, m)));
            }
        }
        p = body + length;
    }
    return layout;
}

struct Damage {
    std::string what;
    QByteArray bytes;
};

// The same seed gives the same damages on every run.
std::vector<Damage> DamagedCopies(const QByteArray& intact, unsigned seed)
{
    std::mt19937 rng(seed);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<Damage> damages;
    damages.push_back({"empty", QByteArray()});
    QByteArray magic = intact;
    magic[below(kMagicSize)] = static_cast<char>(magic[below(kMagicSize)] ^ 0x10);
    damages.push_back({"wrong magic", magic});
    for (int i = 0; i < 16; ++i) {
        QByteArray b = intact;
        const int flips = 1 + below(3);
        std::string what = "bit flip";
        for (int f = 0; f < flips; ++f) {
            const int at = below(b.size());
            const int bit = below(8);
            b[at] = static_cast<char>(b[at] ^ (1 << bit));
            what += " " + std::to_string(at) + "." + std::to_string(bit);
        }
        damages.push_back({what, b});
    }
    for (int i = 0; i < 6; ++i) {
        const int at = below(intact.size());
        damages.push_back({"cut at " + std::to_string(at), intact.left(at)});
    }
    const Layout layout = LayoutOf(intact);
    for (int i = 0; i < 12 && !layout.lengths.empty(); ++i) {
        const int at = layout.lengths[below(static_cast<int>(layout.lengths.size()))];
        const quint32 old = Get32(intact, at);
        const quint32 values[] = {0u, old + 1, old - 1, 0x7FFFFFFFu, 0xFFFFFFFFu,
                                  static_cast<quint32>(intact.size() - at)};
        const quint32 value = values[below(6)];
        QByteArray b = intact;
        Put32(b, at, value);
        damages.push_back({"length at " + std::to_string(at) + " = " + std::to_string(value), b});
    }
    for (int i = 0; i < 6 && !layout.hashOffsets.empty(); ++i) {
        const int at = layout.hashOffsets[below(static_cast<int>(layout.hashOffsets.size()))];
        const quint32 value = i % 2 ? Get32(intact, at) + 1 + below(8) : static_cast<quint32>(rng());
        QByteArray b = intact;
        Put32(b, at, value);
        damages.push_back({"hash offset at " + std::to_string(at) + " = " + std::to_string(value), b});
    }
    return damages;
}

// Every text the display names give for the catalogue.
QStringList Answers(const UnitsDisplayNames& names)
{
    QStringList answers;
    for (const UnitGroupNameEntry* e = UnitsNameTables::UnitGroups(); e->id != 0; ++e)
        answers << names.GetUnitGroupName(e->id);
    for (const UnitTypeNameEntry* e = UnitsNameTables::UnitTypes(); e->id != 0; ++e)
        answers << names.GetUnitTypeName(e->id);
    for (const NumberFormatNameEntry* e = UnitsNameTables::NumberFormats(); e->format >= 0; ++e)
        answers << names.GetNumberFormatName(static_cast<NumberFormat>(e->format));
    for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e) {
        answers << names.GetUnitSymbolText(e->id);
        answers << UnitsDisplayNames::GetAlternateParseSymbols(names.GetLocale(), e->id).join(QLatin1Char('|'));
    }
    return answers;
}

// Empty when the lists agree; otherwise where they first differ, readably.
std::string Difference(const QStringList& actual, const QStringList& expected)
{
    if (actual.size() != expected.size())
        return "answers " + std::to_string(actual.size()) + " instead of " + std::to_string(expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i])
            return "answer " + std::to_string(i) + ": \"" + actual[i].toStdString() + "\" instead of \"" +
                expected[i].toStdString() + "\"";
    }
    return std::string();
}

// A folder with the locale's three files, one of them replaced (or left
// out when bytes is null), as the translator files path.
class FilesFolder {
public:
    FilesFolder(const QString& locale, const QString& replaced, const QByteArray* bytes)
    {
        for (const char* name : kFiles) {
            const QString file = QLatin1String(name);
            if (file != replaced)
                QFile::copy(kLibDir + QLatin1Char('/') + locale + QLatin1Char('/') + file, m_dir.filePath(file));
            else if (bytes)
                WriteAll(m_dir.filePath(file), *bytes);
        }
    }
    QString Path() const { return m_dir.path(); }
    QString File(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

private:
    QTemporaryDir m_dir;
};

// The names of a locale read from folder. Alternates are collected once
// per locale name, so a case that looks at them gets a name of its own.
QStringList AnswersFrom(const FilesFolder& folder, const QString& locale)
{
    UnitsManager::GetInstance()->SetTranslatorFilesPath(folder.Path().toStdWString().c_str());
    const UnitsDisplayNames names(locale);
    const QStringList answers = Answers(names);
    UnitsManager::GetInstance()->SetTranslatorFilesPath(L"");
    return answers;
}

struct DamageCase {
    const char* locale;
    const char* file;
};

class DamagedTranslationFiles : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedTranslationFiles, AnswerAsTheIntactOrAsAMissingFile)
{
    const QString locale = QLatin1String(GetParam().locale);
    const QString file = QLatin1String(GetParam().file);
    const QByteArray intact = ReadAll(kLibDir + QLatin1Char('/') + locale + QLatin1Char('/') + file);
    ASSERT_TRUE(CheckTranslationData(intact)) << "the shipped file itself";
    const bool alternates = file == QLatin1String(kFiles[2]);
    int caseNumber = 0;
    // With a translator files path, the locale name picks no folder: any
    // name of locale shape reads the same files.
    auto caseLocale = [&]() {
        return alternates ? locale + QStringLiteral("-x") + QString::number(caseNumber++) : locale;
    };
    const QStringList whenMissing = AnswersFrom(FilesFolder(locale, file, nullptr), caseLocale());
    const QStringList whenIntact = AnswersFrom(FilesFolder(locale, file, &intact), caseLocale());
    // The English files give the English names back, as a missing file does.
    if (locale != QLatin1String("en-US")) {
        ASSERT_NE(Difference(whenMissing, whenIntact), "") << "the file changes what the names say";
    }

    int refused = 0;
    const unsigned seed = qHash(locale + file);
    for (const Damage& damage : DamagedCopies(intact, seed)) {
        const bool valid = CheckTranslationData(damage.bytes);
        refused += valid ? 0 : 1;
        const QStringList answers = AnswersFrom(FilesFolder(locale, file, &damage.bytes), caseLocale());
        if (!valid) {
            EXPECT_EQ(Difference(answers, whenMissing), "") << damage.what;
        }
    }
    EXPECT_GT(refused, 20) << "most damages are caught by the check";
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, DamagedTranslationFiles,
                         ::testing::Values(DamageCase{"en-US", kFiles[0]}, DamageCase{"en-US", kFiles[1]},
                                           DamageCase{"en-US", kFiles[2]}, DamageCase{"de-DE", kFiles[0]},
                                           DamageCase{"de-DE", kFiles[1]}, DamageCase{"de-DE", kFiles[2]},
                                           DamageCase{"fr-FR", kFiles[0]}, DamageCase{"fr-FR", kFiles[1]},
                                           DamageCase{"fr-FR", kFiles[2]}),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name = std::string(info.param.locale) + "_" + info.param.file;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Group and unit names as the application's translators give them.
QStringList ApplicationAnswers()
{
    QStringList answers;
    for (const UnitGroupNameEntry* e = UnitsNameTables::UnitGroups(); e->id != 0; ++e)
        answers << QCoreApplication::translate("UnitGroup", e->name.toUtf8().constData());
    for (const UnitTypeNameEntry* e = UnitsNameTables::UnitTypes(); e->id != 0; ++e)
        answers << QCoreApplication::translate("UnitType", e->name.toUtf8().constData());
    return answers;
}

// The manager's own translator, installed into the application, meets the
// damaged copy under its module's file name: it loads it only when the
// copy passes the check, and otherwise keeps what it had.
TEST(DamagedTranslationFiles, TheManagersTranslatorKeepsItsFileWhenTheNewOneIsDamaged)
{
    UnitsManagerImp* manager = UnitsManagerImp::Instance();
    ASSERT_NE(manager, nullptr);
    const QByteArray intact = ReadAll(kLibDir + QStringLiteral("/de-DE/NvCoreUnitsUI.qm"));
    QTemporaryDir good;
    WriteAll(good.filePath(QStringLiteral("NvUICore.qm")), intact);
    ASSERT_TRUE(manager->SetTranslatorFilesPath(good.path()));
    const QStringList whenIntact = ApplicationAnswers();
    ASSERT_TRUE(whenIntact.contains(QStringLiteral("Länge"))) << "the copy is installed";

    for (const Damage& damage : DamagedCopies(intact, 19)) {
        QTemporaryDir bad;
        const QString path = bad.filePath(QStringLiteral("NvUICore.qm"));
        WriteAll(path, damage.bytes);
        ASSERT_TRUE(manager->SetTranslatorFilesPath(good.path()));
        ASSERT_TRUE(manager->SetTranslatorFilesPath(bad.path()));
        const Translator* translator = manager->FindTranslator(QStringLiteral("NvUICore"));
        ASSERT_NE(translator, nullptr);
        const QStringList answers = ApplicationAnswers();
        if (CheckTranslationData(damage.bytes)) {
            EXPECT_EQ(translator->GetLoadedFile(), QDir::cleanPath(path)) << damage.what;
        } else {
            EXPECT_EQ(translator->GetLoadedFile(), QDir::cleanPath(good.filePath(QStringLiteral("NvUICore.qm"))))
                << damage.what;
            EXPECT_EQ(Difference(answers, whenIntact), "") << damage.what;
        }
    }
    manager->SetTranslatorFilesPath(QString());
}

// Loaded translators read their own copy of a file: a file cut short or
// rewritten under them (as a copy over it does) changes nothing they say.
TEST(DamagedTranslationFiles, AFileRewrittenInPlaceLeavesLoadedNamesAlone)
{
    const QString locale = QStringLiteral("de-DE");
    FilesFolder folder(locale, QString(), nullptr);
    WriteAll(folder.File("NvUICore.qm"), ReadAll(folder.File(kFiles[0])));
    UnitsManagerImp* manager = UnitsManagerImp::Instance();
    ASSERT_TRUE(manager->SetTranslatorFilesPath(folder.Path()));
    const UnitsDisplayNames names(locale);
    const QStringList before = Answers(names);
    const QStringList applicationBefore = ApplicationAnswers();

    for (const char* name : {kFiles[0], kFiles[1], kFiles[2], "NvUICore.qm"})
        WriteAll(folder.File(name), QByteArray(7, 'x'));
    EXPECT_EQ(Difference(Answers(names), before), "");
    EXPECT_EQ(Difference(ApplicationAnswers(), applicationBefore), "");
    for (const char* name : {kFiles[0], kFiles[1], kFiles[2], "NvUICore.qm"})
        WriteAll(folder.File(name), QByteArray());
    EXPECT_EQ(Difference(Answers(names), before), "");
    EXPECT_EQ(Difference(ApplicationAnswers(), applicationBefore), "");
    manager->SetTranslatorFilesPath(QString());
}

} // namespace

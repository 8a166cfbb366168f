// The parse index made when the library is built, against the translation
// files it was made from: each shipped locale's entry is what its files
// make; a process whose first locale is built from the entry answers every
// look-up exactly as one that builds it from the files; and files that
// differ from the shipped ones, by a byte or by a missing file, are read
// as files. A locale is built once per process, so the processes compared
// are children of this test (this program again, told what to do by
// kChildVariable).
#include "CatalogueSymbols.h"
#include "NvUnitsManager.h"
#include "Parser/ParseIndex.h"
#include "Parser/ParseIndexDigest.h"
#include "Parser/SymbolTable.h"
#include "Symbols/IFormatSymbol.h"
#include "Symbols/IParseSymbol.h"
#include "Units/NvUnitsDisplayNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

const char kChildVariable[] = "NV_PARSE_INDEX_CHILD";
constexpr int kChildTimeoutMs = 120000;
// A child's answers are tens of thousands of lines; fewer than this many
// bytes means it answered nothing.
constexpr std::size_t kFewestAnswerBytes = 1000;
const QString kLibDir = QStringLiteral(NV_TEST_TRANSLATIONS_DIR);
const char* const kFileNames[] = {"NvCoreUnitsUI.qm", "NvCoreUnitsUI_units_symbols.qm",
                                  "NvCoreUnitsUI_units_parsing_alternate_symbols.qm"};

const ParseIndexLocale* EntryOf(const std::string& locale)
{
    std::size_t count = 0;
    const ParseIndexLocale* locales = ParseIndexLocales(count);
    for (std::size_t k = 0; k < count; ++k) {
        if (locale == locales[k].locale)
            return &locales[k];
    }
    return nullptr;
}

// Every key of a table's arrays with its value, in key order.
std::vector<std::pair<std::u16string, std::uint32_t>> KeysOf(const FlatTextTable::Arrays& arrays)
{
    std::vector<std::pair<std::u16string, std::uint32_t>> keys;
    if (arrays.nodeCount == 0)
        return keys;
    const auto walk = [&](const auto& self, std::uint32_t n, std::u16string text) -> void {
        const FlatTextTable::Node& node = arrays.nodes[n];
        text.append(arrays.pool + node.label, node.labelSize);
        if (node.value != FlatTextTable::kNone)
            keys.emplace_back(text, node.value);
        for (std::uint32_t c = node.children; c < node.children + node.childCount; ++c)
            self(self, c, text);
    };
    walk(walk, 0, std::u16string());
    return keys;
}

std::wstring Wide(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

std::string Shown(const std::u16string& text)
{
    const std::wstring wide = Wide(text);
    return nvtest::Narrow(wide.c_str());
}

// What a parse symbol is, in words that are the same in every process.
std::string Describe(const IParseSymbol* symbol)
{
    if (!symbol)
        return "-";
    std::ostringstream out;
    out << static_cast<int>(symbol->GetParseKind()) << ':' << typeid(*symbol).name();
    if (const IFormatSymbol* format = symbol->FormatSide()) {
        if (const wchar_t* text = format->GetText())
            out << ':' << nvtest::Narrow(text);
    }
    return out.str();
}

// --- the child: builds one locale first and writes every answer ----------

// kChildVariable is "locale|on or off|folder (empty: the default search)|output file".
void WriteAnswers(const std::string& job)
{
    std::vector<std::string> parts;
    std::stringstream split(job);
    for (std::string part; std::getline(split, part, '|');)
        parts.push_back(part);
    ASSERT_EQ(parts.size(), 4u) << job;
    const std::string& locale = parts[0];
    SetParseIndexEnabled(parts[1] == "on");
    if (!parts[2].empty()) {
        ASSERT_TRUE(UnitsManager::GetInstance()->SetTranslatorFilesPath(QString::fromStdString(parts[2]).toStdWString().c_str()));
    }
    SymbolTable& table = SymbolTable::Instance();
    std::ofstream out(parts[3]);
    out << "locales before: " << table.LocaleCount() << "\n";
    const UnitsDisplayNames names(QString::fromStdString(locale));
    table.GetLocale(names);

    // The texts of every symbol, read before the first parse as a host
    // that lists them reads them.
    for (int id : nvtest::AllSymbols()) {
        unsigned int length = 0;
        std::wstring text;
        if (table.GetSymbolTextLength(id, length, names) == 0 && length > 0) {
            text.assign(length, L'\0');
            if (table.GetSymbolText(id, &text[0], length, names) != 0)
                text = L"(failed)";
            else
                text.resize(length - 1);
        }
        out << "text " << std::hex << id << std::dec << ' ' << nvtest::Narrow(text.c_str()) << "\n";
    }

    // Every key of the shipped entry, each of its fronts, and the key with
    // more text after it.
    const ParseIndexLocale* shipped = EntryOf(locale);
    ASSERT_NE(shipped, nullptr) << locale;
    for (const auto& [key, value] : KeysOf(shipped->layer)) {
        for (std::size_t size = 1; size <= key.size() + 1; ++size) {
            const std::wstring text = Wide(key.substr(0, size)) + (size > key.size() ? L"x" : L"");
            const int bound = static_cast<int>(text.size());
            int length = -1;
            int boundedLength = -1;
            const IParseSymbol* found = table.FindParseSymbol(text.c_str(), length);
            const IParseSymbol* bounded = table.FindParseSymbol(text.c_str(), bound - 1, boundedLength);
            out << "key " << Shown(key) << " front " << size << ": " << Describe(found) << ' ' << length << " | "
                << Describe(bounded) << ' ' << boundedLength << " | front of longer "
                << table.IsFrontOfParseText(text.c_str(), bound) << " | shared";
            for (const IParseSymbol* other : table.FindSharedSymbols(text.c_str(), bound))
                out << ' ' << Describe(other);
            out << "\n";
        }
    }
    out << "uses index: " << table.LocaleUsesIndex(QString::fromStdString(locale)) << "\n";
    out << "locales after: " << table.LocaleCount() << "\n";
}

TEST(ParseIndexChild, WritesItsAnswers)
{
    const char* job = std::getenv(kChildVariable);
    if (!job)
        GTEST_SKIP() << "run by the other tests of this file";
    WriteAnswers(job);
}

// The answers of a child that builds locale first, with or without the
// index, from folder (empty: the default search).
std::string ChildAnswers(const std::string& locale, bool index, const QString& folder = QString())
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("answers.txt"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildVariable), QString::fromStdString(locale) + (index ? "|on|" : "|off|")
                                                          + folder + QLatin1Char('|') + output);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ParseIndexChild.*")});
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitCode() != 0) {
        ADD_FAILURE() << "the child failed: " << child.readAll().toStdString();
        return std::string();
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

bool UsesIndex(const std::string& answers) { return answers.find("uses index: 1\n") != std::string::npos; }

// A build with NVUNITS_PARSE_INDEX=OFF has no entries: every locale is read
// from its files, which the rest of the suite tests.
bool BuiltWithIndex()
{
    std::size_t count = 0;
    ParseIndexLocales(count);
    return count > 0;
}

#define SKIP_WITHOUT_INDEX()                                                                                           \
    if (!BuiltWithIndex())                                                                                             \
    GTEST_SKIP() << "built without the parse index"

// --- the digest ------------------------------------------------------------

TEST(ContentDigest, KnownValueAndEveryByteAndTheLengthCount)
{
    // The empty input gives the published value of the scheme it follows.
    EXPECT_EQ(ContentDigest("", 0), 0xEF46DB3751D8E999ull);
    // Every byte of a buffer that reaches each part (stripes, words, the
    // last four bytes and single bytes) counts, and so does a zero byte
    // more: a file one byte longer or changed anywhere is another file.
    std::vector<unsigned char> bytes(71);
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<unsigned char>(k * 37 + 11);
    const std::uint64_t whole = ContentDigest(bytes.data(), bytes.size());
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        std::vector<unsigned char> changed = bytes;
        changed[k] ^= 1;
        EXPECT_NE(ContentDigest(changed.data(), changed.size()), whole) << "byte " << k;
    }
    std::vector<std::uint64_t> zeros;
    const std::vector<unsigned char> none(80, 0);
    for (std::size_t size = 0; size <= none.size(); ++size) {
        const std::uint64_t digest = ContentDigest(none.data(), size);
        EXPECT_EQ(std::count(zeros.begin(), zeros.end(), digest), 0) << size << " zero bytes";
        zeros.push_back(digest);
    }
}

// --- each locale's entry against its files ---------------------------------

class ShippedLocale : public ::testing::TestWithParam<std::wstring> {};

// The entry is what the build of the locale from its files makes, array by
// array: the generated data is current and holds no text of its own.
TEST_P(ShippedLocale, ItsEntryIsWhatItsFilesMake)
{
    SKIP_WITHOUT_INDEX();
    const QString locale = QString::fromStdWString(GetParam());
    const UnitsDisplayNames names(locale);
    const ParseIndexLocale* entry = FindParseIndex(names);
    ASSERT_NE(entry, nullptr) << "the shipped files are the index's";
    EXPECT_EQ(entry, EntryOf(locale.toStdString()));
    ParseIndexMade made;
    ASSERT_TRUE(SymbolTable::Instance().MakeIndexEntry(names, made));

    ASSERT_EQ(entry->groupCount, made.groupPools.size());
    EXPECT_EQ(std::vector<std::int32_t>(entry->groupIds, entry->groupIds + entry->groupCount), made.groupIds);
    for (std::size_t g = 0; g < made.groupPools.size(); ++g) {
        const ParseIndexTexts texts = entry->TextsOf(static_cast<std::uint32_t>(g));
        ASSERT_EQ(texts.count, made.groupEnds[g].size()) << "group " << g;
        for (std::uint32_t p = 0; p < texts.count; ++p) {
            const std::uint32_t begin = p == 0 ? 0 : made.groupEnds[g][p - 1];
            EXPECT_EQ(std::u16string(texts.At(static_cast<int>(p))), made.groupPools[g].substr(begin, made.groupEnds[g][p] - begin))
                << "group " << g << " position " << p;
        }
    }

    // The layer: the same keys with the same claimants, the same answers to
    // every look-up of a key's fronts, and the same shared lists.
    FlatTextTable fromFiles;
    fromFiles.View({made.pool.data(), static_cast<std::uint32_t>(made.pool.size()), made.nodes.data(), made.first.data(),
                    static_cast<std::uint32_t>(made.nodes.size()), made.rootIndex.data(), made.count});
    FlatTextTable fromIndex;
    fromIndex.View(entry->layer);
    EXPECT_EQ(fromIndex.Count(), fromFiles.Count());
    const auto keys = KeysOf(fromFiles.GetArrays());
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(made.count));
    ASSERT_EQ(KeysOf(entry->layer).size(), keys.size());
    ASSERT_EQ(entry->claimantCount, made.claimants.size());
    for (const auto& [key, value] : keys) {
        const std::uint32_t inIndex = fromIndex.Find(key);
        ASSERT_NE(inIndex, FlatTextTable::kNone) << Shown(key);
        EXPECT_EQ(entry->claimants[inIndex], made.claimants[value]) << Shown(key);
        for (std::size_t size = 1; size <= key.size(); ++size) {
            const std::wstring text = Wide(key.substr(0, size)) + L"x";
            int indexLength = -1;
            int filesLength = -1;
            EXPECT_EQ(fromIndex.FindLongest(text.c_str(), -1, &indexLength), fromFiles.FindLongest(text.c_str(), -1, &filesLength))
                << Shown(key) << " front " << size;
            EXPECT_EQ(indexLength, filesLength);
            EXPECT_EQ(fromIndex.IsFrontOfLongerKey(text.c_str(), static_cast<int>(size)),
                      fromFiles.IsFrontOfLongerKey(text.c_str(), static_cast<int>(size)));
        }
    }
    ASSERT_EQ(entry->sharedCount, made.shared.size());
    for (std::uint32_t k = 0; k < entry->sharedCount; ++k) {
        const ParseIndexShared& shared = entry->shared[k];
        EXPECT_EQ(std::u16string(entry->layer.pool + shared.offset, shared.size), made.shared[k].text);
        EXPECT_EQ(std::vector<ParseClaimant>(entry->sharedClaimants + shared.first,
                                             entry->sharedClaimants + shared.first + shared.count),
                  made.shared[k].claimants)
            << Shown(made.shared[k].text);
    }
}

// A process whose first locale is built from the entry answers every
// text look-up and every parse look-up as one that reads the files.
TEST_P(ShippedLocale, AProcessBuiltFromItsEntryAnswersAsFromItsFiles)
{
    SKIP_WITHOUT_INDEX();
    const std::string locale = QString::fromStdWString(GetParam()).toStdString();
    const std::string fromIndex = ChildAnswers(locale, true);
    const std::string fromFiles = ChildAnswers(locale, false);
    ASSERT_TRUE(UsesIndex(fromIndex));
    ASSERT_FALSE(UsesIndex(fromFiles));
    EXPECT_EQ(fromIndex.rfind("locales before: 0\n", 0), 0u) << "the locale is the process's first";
    const auto withoutFlag = [](std::string answers) {
        return answers.substr(0, answers.find("uses index: "));
    };
    const std::string a = withoutFlag(fromIndex);
    const std::string b = withoutFlag(fromFiles);
    ASSERT_GT(a.size(), kFewestAnswerBytes);
    if (a != b) {
        // The first line that differs, rather than two whole dumps.
        std::istringstream x(a), y(b);
        std::string lx, ly;
        while (std::getline(x, lx) && std::getline(y, ly) && lx == ly) {
        }
        FAIL() << "index: " << lx << "\nfiles: " << ly;
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ShippedLocale, ::testing::ValuesIn(nvtest::ShippedLocales()),
                         [](const ::testing::TestParamInfo<std::wstring>& info) {
                             std::string name = nvtest::Narrow(info.param.c_str());
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// --- files that are not the shipped ones ---------------------------------

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A copy of the shipped files of locale in a folder of its own, which a
// host names as its translator files path.
struct CopiedFiles
{
    explicit CopiedFiles(const QString& locale, bool withAlternates = true)
    {
        for (const char* name : kFileNames) {
            if (!withAlternates && name == kFileNames[2])
                continue;
            EXPECT_TRUE(WriteAll(dir.filePath(QLatin1String(name)), ReadAll(kLibDir + '/' + locale + '/' + QLatin1String(name))));
        }
    }
    QTemporaryDir dir;
};

// Changes the last code unit of the first text of entry that its symbols
// file holds once, as UTF-16 big-endian: one translation, the file still
// sound. Returns the changed text, empty when there is none to change.
std::u16string ChangeOneTranslation(const ParseIndexLocale& entry, QByteArray& symbolsFile)
{
    for (std::uint32_t g = 0; g < entry.groupCount; ++g) {
        const ParseIndexTexts texts = entry.TextsOf(g);
        for (std::uint32_t p = 0; p < texts.count; ++p) {
            const std::u16string_view text = texts.At(static_cast<int>(p));
            if (text.size() < 4 || text.back() < u'a' || text.back() > u'y')
                continue;
            QByteArray encoded;
            for (char16_t c : text) {
                encoded.append(static_cast<char>(c >> 8));
                encoded.append(static_cast<char>(c & 0xFF));
            }
            const int at = symbolsFile.indexOf(encoded);
            if (at < 0 || symbolsFile.indexOf(encoded, at + 1) >= 0)
                continue;
            std::u16string changed(text);
            changed.back() = static_cast<char16_t>(changed.back() + 1);
            symbolsFile[at + encoded.size() - 1] = static_cast<char>(changed.back());
            return changed;
        }
    }
    return std::u16string();
}

TEST(ParseIndexFiles, TheSameBytesInAnotherFolderUseTheEntry)
{
    SKIP_WITHOUT_INDEX();
    CopiedFiles copy(QStringLiteral("de-DE"));
    EXPECT_TRUE(UsesIndex(ChildAnswers("de-DE", true, copy.dir.path())));
}

TEST(ParseIndexFiles, AFileThatDiffersByOneTranslationIsReadFromTheFile)
{
    SKIP_WITHOUT_INDEX();
    CopiedFiles copy(QStringLiteral("de-DE"));
    const QString symbolsPath = copy.dir.filePath(QLatin1String(kFileNames[1]));
    QByteArray symbols = ReadAll(symbolsPath);
    const ParseIndexLocale* entry = EntryOf("de-DE");
    ASSERT_NE(entry, nullptr);
    const std::u16string changed = ChangeOneTranslation(*entry, symbols);
    ASSERT_FALSE(changed.empty());
    ASSERT_TRUE(WriteAll(symbolsPath, symbols));

    const std::string answers = ChildAnswers("de-DE", true, copy.dir.path());
    EXPECT_FALSE(UsesIndex(answers));
    // The file's text is the symbol's text and a parse text.
    EXPECT_NE(answers.find(' ' + Shown(changed) + '\n'), std::string::npos) << Shown(changed);
    const std::string shipped = ChildAnswers("de-DE", true);
    EXPECT_EQ(shipped.find(' ' + Shown(changed) + '\n'), std::string::npos);
}

TEST(ParseIndexFiles, AMissingFileOrAnotherLocaleIsReadFromTheFiles)
{
    SKIP_WITHOUT_INDEX();
    CopiedFiles withoutAlternates(QStringLiteral("de-DE"), false);
    EXPECT_FALSE(UsesIndex(ChildAnswers("de-DE", true, withoutAlternates.dir.path())));
    // The shipped de-DE files named for fr-FR: the entry of fr-FR is not
    // made from them.
    CopiedFiles german(QStringLiteral("de-DE"));
    EXPECT_FALSE(UsesIndex(ChildAnswers("fr-FR", true, german.dir.path())));
}

} // namespace

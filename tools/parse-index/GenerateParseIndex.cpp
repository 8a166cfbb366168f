// Writes the parse index of the shipped locales: a C++ source of constant
// data that the library links. For each locale it loads that locale's
// translation files from the build tree exactly as a process loads them
// (the manager's translator files path set to the locale's folder), builds
// it as the first locale of a process builds it, and writes what that
// build made, keyed to the files by name, size and digest.
//
//   nvunits_gen_parse_index --translations DIR --locales en-US,de-DE,...
//                           --output FILE
//
// DIR holds a folder per locale with its .qm files. A locale whose files
// leave a text to the English files or to the application's translators
// is left out of the index (its texts would not follow from its own files
// alone); the library then builds it from its files, as without an index.
#include "NvUnitsManager.h"
#include "Parser/ParseIndex.h"
#include "Parser/ParseIndexDigest.h"
#include "Parser/SymbolTable.h"
#include "Units/NvUnitsDisplayNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace norvel::platform::core::units;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kValuesPerLine = 16;

struct LocaleEntry
{
    std::string locale;
    ParseIndexMade made;
    struct File
    {
        std::string name;
        bool present = false;
        std::uint64_t size = 0;
        std::uint64_t digest = 0;
    };
    std::vector<File> files;
};

// Values of an array, kValuesPerLine to a line.
template <typename T, typename Write>
void WriteValues(std::ostream& out, const std::vector<T>& values, const Write& write)
{
    for (std::size_t k = 0; k < values.size(); ++k) {
        out << (k % kValuesPerLine == 0 ? "\n    " : " ");
        write(out, values[k]);
        out << ',';
    }
    out << "\n";
}

// A constant array named name, or nothing for an empty one (which C++ has
// no array for); the reference to it is then a null pointer.
template <typename T, typename Write>
std::string WriteArray(std::ostream& out, const std::string& type, const std::string& name, const std::vector<T>& values,
                       const Write& write)
{
    if (values.empty())
        return "nullptr";
    out << "const " << type << ' ' << name << "[] = {";
    WriteValues(out, values, write);
    out << "};\n";
    return name;
}

void WriteUnit(std::ostream& out, char16_t c) { out << static_cast<unsigned>(c); }
void WriteNumber(std::ostream& out, std::uint32_t v) { out << v << 'u'; }
void WriteClaimant(std::ostream& out, const ParseClaimant& c) { out << '{' << c.group << ", " << c.position << '}'; }

// The layer's arrays with a pool of the keys' texts alone: a built layer
// keeps every text its locale entered (each spelling of every claimant, the
// same text many times) where the keys need each text once, and a text
// inside a longer one not at all. Every label and every shared text is
// part of a key's text, so each is found again in the smaller pool.
ParseIndexMade WithKeyTextsOnly(const ParseIndexMade& made)
{
    std::vector<std::u16string> texts;
    const auto walk = [&](const auto& self, std::uint32_t n, std::u16string text) -> void {
        const FlatTextTable::Node& node = made.nodes[n];
        text.append(made.pool, node.label, node.labelSize);
        if (node.value != FlatTextTable::kNone)
            texts.push_back(text);
        for (std::uint32_t c = node.children; c < node.children + node.childCount; ++c)
            self(self, c, text);
    };
    if (!made.nodes.empty())
        walk(walk, 0, std::u16string());
    std::stable_sort(texts.begin(), texts.end(),
                     [](const std::u16string& a, const std::u16string& b) { return a.size() > b.size(); });
    ParseIndexMade compact = made;
    compact.pool.clear();
    for (const std::u16string& text : texts) {
        if (compact.pool.find(text) == std::u16string::npos)
            compact.pool += text;
    }
    for (FlatTextTable::Node& node : compact.nodes) {
        const std::size_t at = compact.pool.find(made.pool.substr(node.label, node.labelSize));
        if (at == std::u16string::npos)
            throw std::runtime_error("a label is not in the keys' texts");
        node.label = static_cast<std::uint32_t>(at);
    }
    return compact;
}

void WriteLocale(std::ostream& out, const LocaleEntry& entry, std::size_t k, std::ostringstream& table)
{
    const ParseIndexMade made = WithKeyTextsOnly(entry.made);
    const std::string n = std::to_string(k);
    out << "\n// " << entry.locale << "\n";
    out << "const ParseIndexFile kFiles" << n << "[] = {\n";
    for (const LocaleEntry::File& file : entry.files) {
        out << "    {\"" << file.name << "\", " << (file.present ? "true" : "false") << ", " << file.size << "u, 0x"
            << std::hex << file.digest << std::dec << "ull},\n";
    }
    out << "};\n";
    const std::vector<char16_t> pool(made.pool.begin(), made.pool.end());
    const std::string poolName = WriteArray(out, "char16_t", "kPool" + n, pool, WriteUnit);
    const std::string nodesName = WriteArray(out, "FlatTextTable::Node", "kNodes" + n, made.nodes,
                                             [](std::ostream& o, const FlatTextTable::Node& node) {
                                                 o << '{' << node.label << "u, " << node.labelSize << "u, "
                                                   << node.children << "u, " << node.childCount << "u, "
                                                   << node.value << "u}";
                                             });
    const std::string firstName = WriteArray(out, "char16_t", "kFirst" + n, made.first, WriteUnit);
    const std::string rootName = WriteArray(out, "std::uint32_t", "kRoot" + n, made.rootIndex, WriteNumber);
    const std::string claimantsName = WriteArray(out, "ParseClaimant", "kClaimants" + n, made.claimants, WriteClaimant);
    std::vector<ParseIndexShared> shared;
    std::vector<ParseClaimant> sharedClaimants;
    for (const ParseIndexMade::Shared& s : made.shared) {
        // The text is found in the layer's pool: a shared text of the first
        // layer is one of its keys (there is no layer before it to hold it).
        const std::size_t at = made.pool.find(s.text);
        if (at == std::u16string::npos)
            throw std::runtime_error("a shared text is not in the pool");
        shared.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(s.text.size()),
                          static_cast<std::uint32_t>(sharedClaimants.size()), static_cast<std::uint32_t>(s.claimants.size())});
        sharedClaimants.insert(sharedClaimants.end(), s.claimants.begin(), s.claimants.end());
    }
    const std::string sharedName = WriteArray(out, "ParseIndexShared", "kShared" + n, shared,
                                              [](std::ostream& o, const ParseIndexShared& s) {
                                                  o << '{' << s.offset << "u, " << s.size << "u, " << s.first << "u, "
                                                    << s.count << "u}";
                                              });
    const std::string sharedClaimantsName =
        WriteArray(out, "ParseClaimant", "kSharedClaimants" + n, sharedClaimants, WriteClaimant);
    const std::string groupIdsName = WriteArray(out, "std::int32_t", "kGroupIds" + n, made.groupIds,
                                                [](std::ostream& o, std::int32_t id) { o << id; });
    std::vector<char16_t> texts;
    std::vector<std::uint32_t> ends;
    std::vector<ParseIndexGroup> groups;
    for (std::size_t g = 0; g < made.groupPools.size(); ++g) {
        groups.push_back({static_cast<std::uint32_t>(texts.size()), static_cast<std::uint32_t>(ends.size()),
                          static_cast<std::uint32_t>(made.groupEnds[g].size())});
        texts.insert(texts.end(), made.groupPools[g].begin(), made.groupPools[g].end());
        ends.insert(ends.end(), made.groupEnds[g].begin(), made.groupEnds[g].end());
    }
    const std::string textsName = WriteArray(out, "char16_t", "kTexts" + n, texts, WriteUnit);
    const std::string endsName = WriteArray(out, "std::uint32_t", "kEnds" + n, ends, WriteNumber);
    const std::string groupsName = WriteArray(out, "ParseIndexGroup", "kGroups" + n, groups,
                                              [](std::ostream& o, const ParseIndexGroup& group) {
                                                  o << '{' << group.pool << "u, " << group.ends << "u, " << group.count << "u}";
                                              });

    table << "    {\"" << entry.locale << "\", kFiles" << n << ", " << entry.files.size() << "u, " << groupIdsName
          << ", " << groupsName << ", " << made.groupPools.size() << "u, " << textsName << ", " << endsName << ",\n"
          << "     {" << poolName << ", " << made.pool.size() << "u, " << nodesName << ", " << firstName << ", "
          << made.nodes.size() << "u, " << rootName << ", " << made.count << "},\n"
          << "     " << claimantsName << ", " << made.claimants.size() << "u, " << sharedName << ", " << shared.size()
          << "u, " << sharedClaimantsName << "},\n";
}

bool TranslatesAnything(const QByteArray& bytes)
{
    QTranslator translator;
    return translator.load(reinterpret_cast<const uchar*>(bytes.constData()), static_cast<int>(bytes.size()))
        && !translator.isEmpty();
}

// The entry of locale from the files in folder; false, saying why, for a
// locale the index leaves out.
bool MakeEntry(const QString& locale, const QString& folder, LocaleEntry& entry)
{
    if (!UnitsManager::GetInstance()->SetTranslatorFilesPath(folder.toStdWString().c_str())) {
        std::cerr << "cannot set the translator files path " << folder.toStdString() << "\n";
        return false;
    }
    const UnitsDisplayNames names(locale);
    if (names.GetLocale() != locale) {
        std::cerr << locale.toStdString() << ": its files are not in " << folder.toStdString() << "\n";
        return false;
    }
    UnitsDisplayNames::LoadedFile loaded[UnitsDisplayNames::kLoadedFileCount];
    names.GetLoadedFiles(loaded);
    // Without a units or symbols file of its own that translates, a text
    // comes from the application's translators.
    for (int f = 0; f < 2; ++f) {
        if (!loaded[f].bytes || !TranslatesAnything(*loaded[f].bytes)) {
            std::cerr << locale.toStdString() << ": left out, a units or symbols file is missing or empty\n";
            return false;
        }
    }
    entry.locale = locale.toStdString();
    if (!SymbolTable::Instance().MakeIndexEntry(names, entry.made)) {
        std::cerr << "no catalogue\n";
        return false;
    }
    if (names.AskedForMissingText()) {
        std::cerr << locale.toStdString() << ": left out, its files lack texts that the English files give\n";
        return false;
    }
    for (const UnitsDisplayNames::LoadedFile& file : loaded) {
        LocaleEntry::File made;
        if (file.bytes) {
            made.name = file.name.toStdString();
            made.present = true;
            made.size = static_cast<std::uint64_t>(file.bytes->size());
            made.digest = ContentDigest(file.bytes->constData(), static_cast<std::size_t>(file.bytes->size()));
        }
        entry.files.push_back(made);
    }
    return true;
}

int Usage()
{
    std::cerr << "usage: nvunits_gen_parse_index --translations DIR --locales A,B,... --output FILE\n";
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString translations;
    QString locales;
    std::string output;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--translations")
            translations = QString::fromLocal8Bit(argv[i + 1]);
        else if (option == "--locales")
            locales = QString::fromLocal8Bit(argv[i + 1]);
        else if (option == "--output")
            output = argv[i + 1];
        else
            return Usage();
    }
    if (translations.isEmpty() || locales.isEmpty() || output.empty() || argc % 2 == 0)
        return Usage();

    std::vector<LocaleEntry> entries;
    for (const QString& locale : locales.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        LocaleEntry entry;
        if (MakeEntry(locale, QDir(translations).filePath(locale), entry))
            entries.push_back(std::move(entry));
    }

    std::ostringstream data;
    std::ostringstream table;
    try {
        for (std::size_t k = 0; k < entries.size(); ++k)
            WriteLocale(data, entries[k], k, table);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return kExitFailed;
    }
    std::ostringstream text;
    text << "// Generated by nvunits_gen_parse_index (tools/parse-index) from the shipped\n"
            "// translation files when the library is built; do not edit, it is not kept\n"
            "// in the repository. The build makes it again when the generator or a .qm\n"
            "// file changes; by hand:\n"
            "//   nvunits_gen_parse_index --translations "
         << translations.toStdString() << " --locales " << locales.toStdString() << " --output " << output
         << "\n#include \"Parser/ParseIndex.h\"\n\n#include <cstddef>\n#include <cstdint>\n\n"
            "namespace norvel::platform::core::units {\n\nnamespace {\n"
         << data.str();
    if (entries.empty()) {
        text << "\n} // namespace\n\nconst ParseIndexLocale* ParseIndexLocales(std::size_t& count)\n{\n"
                "    count = 0;\n    return nullptr;\n}\n";
    } else {
        text << "\nconst ParseIndexLocale kLocales[] = {\n"
             << table.str()
             << "};\n\n} // namespace\n\nconst ParseIndexLocale* ParseIndexLocales(std::size_t& count)\n{\n"
                "    count = sizeof kLocales / sizeof kLocales[0];\n    return kLocales;\n}\n";
    }
    text << "\n} // namespace norvel::platform::core::units\n";

    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << text.str();
    file.close();
    if (!file) {
        std::cerr << "cannot write " << output << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

// UnitsDisplayNames: loads the three translation files of a locale and
// answers the translated names of the catalogue. The English names, the
// symbol keys and the alternate spellings per locale are kept in
// process-wide maps that are filled once and never refreshed.
#include "Units/NvUnitsDisplayNames.h"

#include "Common/DebugCheck.h"
#include "Common/TranslationFile.h"
#include "Common/NvUnitsManagerImp.h"
#include "CoreUnits/UnitIdLayout.h"
#include "NvLocaleUtil.h"
#include "NvStringUtil.h"
#include "NvUnitsManager.h"
#include "Platform/Platform.h"
#include "Units/LocaleFallback.h"
#include "Units/UnitsNameTables.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace norvel::platform::core::units {

namespace {

const char kSourcePath[] = "src/Units/NvUnitsDisplayNames";
const char kModuleName[] = "NvCoreUnitsUI";
const char kUnitsFile[] = "NvCoreUnitsUI";
const char kSymbolsFile[] = "NvCoreUnitsUI_units_symbols";
const char kAlternateSymbolsFile[] = "NvCoreUnitsUI_units_parsing_alternate_symbols";
const char kUnitSymbolContextPrefix[] = "UnitSymbol_";
const char kAlternateMarker[] = "_Alternate";
const int kMaxAlternates = 10;
static_assert(kMaxAlternates < 100, "alternate keys are numbered with at most two digits");

// A locale's symbols with spellings, sorted by symbol id.
using AlternatesBySymbol = std::vector<std::pair<int, QStringList>>;

// The names themselves are found in the static name tables by id; what is
// kept here is worked out from them once.
struct ProcessNames {
    QMap<QString, AlternatesBySymbol> alternates; // by exact locale name
    // The files of the first object of each locale whose spellings have
    // not been asked for yet.
    QMap<QString, std::shared_ptr<const LocaleFiles>> pendingAlternates;
    // Translation context of the symbols of each group ("UnitSymbol_Length"),
    // by the group's place in its table; filled once, then only read.
    std::vector<QByteArray> symbolContexts; // UTF-8, as translators are asked
    const QStringList emptyList {};
};

ProcessNames& Names()
{
    static ProcessNames names;
    return names;
}

// Serialises the filling of the process-wide maps, and the symbol-table
// build that reads the alternates, so that formatters can be created on
// several threads; the getters only read maps that are complete by then.
std::mutex& FillMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The manager's current locale, whole and in one read: a fixed buffer
// would cut a name such as "az-Latn-AZ" to a locale that does not exist,
// and asking for the length first could meet a longer name on the second
// call when the locale is set meanwhile.
QString CurrentManagerLocale()
{
    const UnitsManagerImp* manager = UnitsManagerImp::Instance();
    return manager ? manager->GetCurrentLocale() : QString();
}

QString ManagerLocaleOrDefault()
{
    const QString locale = CurrentManagerLocale();
    return locale.isEmpty() ? QStringLiteral("en-US") : locale;
}

QByteArray MakeUnitSymbolContext(int group)
{
    // Global names are short and ASCII, so their UTF-8 is their wide units
    // narrowed: written straight into the context, without a QString on the
    // way. Anything else takes the general conversion.
    constexpr unsigned int kShortNameCapacity = 64;
    constexpr int kPrefixLength = int(sizeof kUnitSymbolContextPrefix - 1);
    wchar_t name[kShortNameCapacity];
    unsigned int size = 0;
    if (UnitsUtilities::GetGlobalNameLength(group, size) == eEOk && size > 0 && size <= kShortNameCapacity
        && UnitsUtilities::GetGlobalName(group, name, size) == eEOk) {
        char context[kPrefixLength + kShortNameCapacity];
        std::memcpy(context, kUnitSymbolContextPrefix, kPrefixLength);
        int length = kPrefixLength;
        bool ascii = true;
        for (unsigned int i = 0; i < size && name[i] != L'\0'; ++i) {
            if (name[i] < 0 || name[i] >= 0x80) {
                ascii = false;
                break;
            }
            context[length++] = char(name[i]);
        }
        if (ascii)
            return QByteArray(context, length);
    }
    return (QLatin1String(kUnitSymbolContextPrefix) + StringUtil::GetUnitGlobalName(group)).toUtf8();
}

QByteArray UnitSymbolContext(int symbolId)
{
    const ProcessNames& names = Names();
    const UnitGroupNameEntry* group = UnitsNameTables::FindUnitGroup(GroupOf(symbolId));
    const std::size_t place = group ? std::size_t(group - UnitsNameTables::UnitGroups()) : names.symbolContexts.size();
    return place < names.symbolContexts.size() ? names.symbolContexts[place] : MakeUnitSymbolContext(GroupOf(symbolId));
}

void FillCatalogueMaps(ProcessNames& names)
{
    if (!names.symbolContexts.empty())
        return;
    std::vector<QByteArray> contexts;
    contexts.reserve(std::size_t(UnitsNameTables::kUnitGroupCount));
    for (const UnitGroupNameEntry* e = UnitsNameTables::UnitGroups(); e->id != 0; ++e)
        contexts.push_back(MakeUnitSymbolContext(e->id));
    names.symbolContexts = std::move(contexts);
}

// The first part of a symbol's alternate keys, "eS<global name>_Alternate",
// in UTF-8; the keys add their number, 1 to kMaxAlternates.
std::string AlternateKeyStem(int symbolId)
{
    const UnitsConfig* config = UnitsConfig::GetInstance();
    if (!config)
        return std::string();
    std::string key("eS");
    const std::wstring globalName = config->GetGlobalName(symbolId);
    if (std::all_of(globalName.begin(), globalName.end(), [](wchar_t c) { return c > 0 && c < 0x80; })) {
        // Global names are ASCII as a rule: their UTF-8 is the same bytes.
        key.reserve(2 + globalName.size() + sizeof kAlternateMarker + 2);
        for (wchar_t c : globalName)
            key.push_back(static_cast<char>(c));
    } else {
        key += StringUtil::WcharToQString(globalName.c_str(), static_cast<int>(globalName.size())).toUtf8().toStdString();
    }
    key += kAlternateMarker;
    return key;
}

void AppendKeyNumber(std::string& key, int n)
{
    if (n >= 10)
        key.push_back(static_cast<char>('0' + n / 10));
    key.push_back(static_cast<char>('0' + n % 10));
}

// The numbers of keys present, a bit each (bit n for key n).
using KeyNumbers = unsigned;
constexpr KeyNumbers kEveryKeyNumber = ~KeyNumbers(0);
static_assert(sizeof(KeyNumbers) * 8 > kMaxAlternates, "a bit for every key number");

// The symbol's spellings: its numbered keys in order, those of keys the
// file holds (every key when that is not known); a gap in the numbering
// does not end the list. The keys differ only in their number, so they are
// built in one buffer.
QStringList CollectAlternates(const QTranslator& translator, const QByteArray& context, std::string_view stem,
                              KeyNumbers present)
{
    QStringList result;
    if (stem.empty())
        return result; // no catalogue to name the symbol
    int keys = 0;
    for (int n = 1; n <= kMaxAlternates; ++n)
        keys += (present >> n) & 1;
    result.reserve(keys);
    std::string key(stem);
    for (int n = 1; n <= kMaxAlternates; ++n) {
        if (!(present & (KeyNumbers(1) << n)))
            continue;
        key.resize(stem.size());
        AppendKeyNumber(key, n);
        const QString text = translator.translate(context.constData(), key.c_str(), nullptr, -1);
        if (!text.isEmpty())
            result.append(text);
    }
    return result;
}

// The number a key ends with when it is one the symbols' keys are built
// with ("1" to "10", no leading zero), else 0.
int KeyNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 2 || digits[0] == '0')
        return 0;
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n <= kMaxAlternates ? n : 0;
}

// The symbol of the table whose alternate keys start with stem
// ("eS<global name>_Alternate"), or 0. Global names are unique and ASCII,
// and each looks up back to its id.
int SymbolOfKeyStem(std::string_view stem)
{
    const std::size_t prefix = 2; // "eS"
    const std::size_t marker = sizeof kAlternateMarker - 1;
    if (stem.size() <= prefix + marker || stem.substr(0, prefix) != "eS")
        return 0;
    const std::string_view name = stem.substr(prefix, stem.size() - prefix - marker);
    std::wstring wide;
    wide.reserve(name.size());
    for (const char c : name) {
        if (c <= 0) // not ASCII, or a zero byte no name holds
            return 0;
        wide.push_back(wchar_t(c));
    }
    UnitSymbol id = 0;
    if (UnitsUtilities::GetUnitSymbol(wide.c_str(), id) != eEOk || !UnitsNameTables::FindUnitSymbol(id))
        return 0;
    return id;
}

// The spellings a translator of the checked file gives for the keys the
// file holds, read from one walk of its hash table: a key's spelling is
// the first message of the key, in table order, that gives a text, as a
// translator's look-up finds it. False, leaving bySymbol empty, for a file
// this walk does not answer for: one with a message that a look-up could
// match without its key (no source text, or no context) or a context
// table, and one whose keys name a symbol under two spellings of its name.
bool SpellingsFromHashTable(const QByteArray& bytes, AlternatesBySymbol& bySymbol)
{
    struct Found {
        int symbolId;
        int n;
        std::string_view stem;
        TranslationAnswer text;
    };
    std::vector<Found> found;
    const std::string_view marker(kAlternateMarker);
    const char* const base = bytes.constData();
    bool keyed = true;
    std::string_view lastStem;
    int lastSymbol = 0;
    const bool read = ForEachHashedMessage(bytes, [&](const HashedMessage& message) {
        if (!message.hasSource || !message.hasContext) {
            keyed = false;
            return;
        }
        if (!keyed || !message.givesText)
            return; // a later message of the key may give its text
        std::string_view source = message.source;
        if (!source.empty() && source.back() == '\0')
            source.remove_suffix(1);
        const std::size_t at = source.rfind(marker);
        if (at == std::string_view::npos || source.find('\0') != std::string_view::npos)
            return; // no key asked for is this text
        const int n = KeyNumber(source.substr(at + marker.size()));
        if (n == 0)
            return;
        const std::string_view stem = source.substr(0, at + marker.size());
        if (stem != lastStem) {
            lastStem = stem;
            lastSymbol = SymbolOfKeyStem(stem);
        }
        if (lastSymbol == 0)
            return;
        if (!StoredTextIs(message.context, std::string_view(UnitSymbolContext(lastSymbol).constData())))
            return; // asked under the symbol's own context only
        TranslationAnswer text;
        text.at = quint32(reinterpret_cast<const char*>(message.translation) - base);
        text.size = message.translationSize;
        text.kind = TranslationAnswer::eText;
        found.push_back({lastSymbol, n, stem, text});
    });
    if (!read || !keyed)
        return false;
    // By symbol and number; of one key's messages the first in table order.
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.symbolId != b.symbolId ? a.symbolId < b.symbolId : a.n < b.n;
    });
    AlternatesBySymbol made;
    for (std::size_t i = 0; i < found.size();) {
        const int symbolId = found[i].symbolId;
        const std::size_t first = i;
        std::size_t last = first;
        while (last < found.size() && found[last].symbolId == symbolId)
            ++last;
        // Room for all of the symbol's spellings at once, not grown one by one.
        QStringList list;
        list.reserve(int(last - first));
        int lastNumber = 0;
        for (; i < last; ++i) {
            if (found[i].stem != found[first].stem)
                return false; // one symbol under two spellings of its name
            if (found[i].n == lastNumber)
                continue;
            lastNumber = found[i].n;
            const QString text = AnswerText(bytes, found[i].text);
            if (!text.isEmpty())
                list.append(text);
        }
        if (!list.isEmpty())
            made.emplace_back(symbolId, std::move(list));
    }
    bySymbol = std::move(made);
    return true;
}

void FillAlternates(ProcessNames& names, const QString& locale, const QTranslator& translator,
                    const QByteArray& translatorFile)
{
    if (names.alternates.contains(locale))
        return;
    AlternatesBySymbol bySymbol;
    // The walk of the hash table answers for most files; the keys are asked
    // of the translator one by one for the others.
    if (!translator.isEmpty() && (translatorFile.isEmpty() || !SpellingsFromHashTable(translatorFile, bySymbol))) {
        // The symbols whose keys the file holds, and which of their numbers:
        // only those keys are asked for. A file whose messages do not all
        // show their keys could match any key, so then every symbol is
        // asked for every key.
        struct Present {
            int symbolId;
            KeyNumbers numbers;
            std::string_view stem; // into the file's bytes or into stems
        };
        std::vector<Present> present;
        std::vector<std::string> stems; // made for the symbols when the file's keys are not known
        std::vector<std::string_view> texts;
        if (!translatorFile.isEmpty() && ListSourceTexts(translatorFile, texts)) {
            const std::string_view marker(kAlternateMarker);
            // A symbol's keys share their stem, and a file lists them one
            // after another as a rule: the stem is looked up when it changes,
            // and a symbol met again further on is merged below.
            std::string_view lastStem;
            std::size_t lastPlace = std::string_view::npos;
            for (const std::string_view text : texts) {
                const std::size_t at = text.rfind(marker);
                if (at == std::string_view::npos)
                    continue;
                const int n = KeyNumber(text.substr(at + marker.size()));
                if (n == 0)
                    continue;
                const std::string_view stem = text.substr(0, at + marker.size());
                if (stem != lastStem || lastStem.empty()) {
                    const int symbolId = SymbolOfKeyStem(stem);
                    lastPlace = std::string_view::npos;
                    if (symbolId != 0) {
                        lastPlace = present.size();
                        present.push_back({symbolId, 0, stem});
                    }
                    lastStem = stem;
                }
                if (lastPlace != std::string_view::npos)
                    present[lastPlace].numbers |= KeyNumbers(1) << n;
            }
            std::sort(present.begin(), present.end(),
                      [](const Present& a, const Present& b) { return a.symbolId < b.symbolId; });
            std::vector<Present> merged;
            merged.reserve(present.size());
            for (const Present& symbol : present) {
                if (!merged.empty() && merged.back().symbolId == symbol.symbolId)
                    merged.back().numbers |= symbol.numbers;
                else
                    merged.push_back(symbol);
            }
            present.swap(merged);
        } else {
            for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e)
                stems.push_back(AlternateKeyStem(e->id));
            // The views are taken once the stems no longer move.
            std::size_t i = 0;
            for (const UnitSymbolKeyEntry* e = UnitsNameTables::UnitSymbols(); e->id != 0; ++e)
                present.push_back({e->id, kEveryKeyNumber, stems[i++]});
        }
        bySymbol.reserve(present.size());
        for (const Present& symbol : present) {
            QStringList list = CollectAlternates(translator, UnitSymbolContext(symbol.symbolId), symbol.stem, symbol.numbers);
            if (!list.isEmpty())
                bySymbol.emplace_back(symbol.symbolId, std::move(list)); // in id order, as present is
        }
    }
    // An empty entry still marks the locale as collected.
    names.alternates.insert(locale, bySymbol);
}

// LocaleUtil::Translate with the context already in UTF-8: the names are
// asked for by the thousand when a locale is built, and converting the
// context and an ASCII key for each of them cost more than the look-up.
// A text the locale's translator lacks is the English one, from the
// translator english() gives when it gives one, so that a partial
// translation never shows a key; english is asked only then.
// ownAnswer, when given, is what the translator was found to answer.
template <typename English>
QString Translate(const QTranslator& translator, const English& english, const char* context,
                  const QString& source, const QString* ownAnswer = nullptr)
{
    char ascii[128];
    QByteArray utf8;
    const char* key = ascii;
    const int size = source.size();
    bool plain = size < int(sizeof ascii);
    for (int i = 0; plain && i < size; ++i) {
        const ushort c = source.at(i).unicode();
        plain = c > 0 && c < 0x80;
        ascii[i] = static_cast<char>(c);
    }
    if (plain) {
        ascii[size] = 0;
    } else {
        utf8 = source.toUtf8();
        key = utf8.constData();
    }
    QString result = ownAnswer ? *ownAnswer
        : translator.isEmpty() ? QCoreApplication::translate(context, key, nullptr, -1)
                               : translator.translate(context, key, nullptr, -1);
    if (result.isEmpty()) {
        if (const QTranslator* donor = english())
            result = donor->translate(context, key, nullptr, -1);
    }
    return result.isEmpty() ? source : result;
}

// The translation of a table entry's name; empty for no entry.
template <typename Entry, typename English>
QString TranslateName(const Entry* entry, const QTranslator& translator, const English& english, const char* context)
{
    return entry ? Translate(translator, english, context, entry->name) : QString();
}

// A translator and the checked bytes of the file it was loaded from, which
// it reads for as long as it lives: the translator is declared last so that
// it goes first.
struct TranslationImage {
    QByteArray bytes;
    QTranslator translator;
};

struct LoadedTranslator {
    os::FileStamp stamp;
    std::shared_ptr<const TranslationImage> image;
};

// One of a locale's files as it was found: its stamp, taken before it was
// read, tells later whether it is still the same file.
struct FoundFile {
    QString path;           // empty when no file was found
    QByteArray encodedPath; // as the file system is asked
    bool stamped = false;   // the file existed when it was loaded
    os::FileStamp stamp;
    std::shared_ptr<const TranslationImage> image; // null when missing or refused

    bool Unchanged() const
    {
        if (!stamped)
            return true;
        os::FileStamp now;
        return os::GetFileStamp(encodedPath, now) && now == stamp;
    }
};

std::shared_ptr<const QTranslator> TranslatorOf(const std::shared_ptr<const TranslationImage>& image)
{
    return std::shared_ptr<const QTranslator>(image, &image->translator);
}

// The file's path with its stamp; false when there is no file to stamp.
bool StampFile(const QString& file, FoundFile& found)
{
    found.path = file;
    if (file.isEmpty())
        return false;
    found.encodedPath = QFile::encodeName(file);
    if (!os::GetFileStamp(found.encodedPath, found.stamp))
        return false;
    found.stamped = true;
    return true;
}

// Every formatter of a locale loads the same units and symbols files (the
// alternates file is checked only when its spellings are collected): the translator of
// an unchanged file is loaded once and shared instead of reading and
// checking the file again. Loaded translators are kept, also after their
// file changed, until the library is unloaded: a translator belongs to the
// thread that made it, and a shared one released with the last formatter
// could otherwise be destroyed on another thread while its own one ends.
// A file that fails the check counts as missing: its image is null.
FoundFile LoadTranslationImage(const QString& file)
{
    FoundFile found;
    if (!StampFile(file, found))
        return found;
    static std::mutex mutex;
    static std::map<QString, LoadedTranslator> loadedFiles;
    static std::vector<std::shared_ptr<const TranslationImage>> replaced;
    std::lock_guard<std::mutex> lock(mutex);
    LoadedTranslator& entry = loadedFiles[file];
    if (entry.image && entry.stamp == found.stamp) {
        found.image = entry.image;
        return found;
    }
    auto image = std::make_shared<TranslationImage>();
    if (!LoadTranslationFile(image->translator, file, image->bytes))
        return found;
    if (entry.image)
        replaced.push_back(std::move(entry.image));
    entry.stamp = found.stamp;
    entry.image = image;
    found.image = image;
    return found;
}

// A file found and read whole, stamped as LoadTranslationImage stamps it,
// but neither checked nor loaded into a translator: bytes stays empty when
// it is missing or cannot be read whole.
FoundFile ReadTranslationBytes(const QString& file, QByteArray& bytes)
{
    FoundFile found;
    if (!StampFile(file, found))
        return found;
    ReadWholeTranslationFile(file, bytes);
    return found;
}

std::shared_ptr<const QTranslator> EmptyTranslator()
{
    return std::make_shared<QTranslator>();
}

QString DeepCopy(const QString& text)
{
    return QString(text.constData(), text.size());
}

// The texts at the places the name tables list keys for.
const QString& SymbolKeyAt(int place)
{
    return UnitsNameTables::UnitSymbols()[place].key;
}

const QString& TypeNameAt(int place)
{
    return UnitsNameTables::UnitTypes()[place].name;
}

} // namespace

// The answers of one file for a whole table, made once the texts of the
// table are asked for in bulk (as the symbol table and the tool's name
// look-ups do): a formatter that writes a few symbols asks the translator
// for those alone. Made under the once-flag, then only read.
struct FileAnswers {
    static constexpr int kBulkAsks = 32;
    std::once_flag made;
    std::atomic<bool> ready{false};
    std::atomic<int> asks{0};
    std::vector<TranslationAnswer> answers;

    // The answer at place, or null while the texts are still asked one by one.
    template <typename Make>
    const TranslationAnswer* At(int place, const Make& make)
    {
        if (!ready.load(std::memory_order_acquire)) {
            if (asks.fetch_add(1, std::memory_order_relaxed) + 1 < kBulkAsks)
                return nullptr;
            std::call_once(made, [&] { answers = make(); });
            ready.store(true, std::memory_order_release);
        }
        return place >= 0 && std::size_t(place) < answers.size() ? &answers[std::size_t(place)] : nullptr;
    }
};

// The en-US texts for those a translation lacks. A full translation lacks
// none, so the English file is found and loaded at the first text that is
// missing, not with the files; once, whichever thread asks. Disabled where
// there are no other English files to ask.
struct EnglishDonor {
    bool enabled = false;
    QString ownFile; // the locale's own file, which answers already
    std::once_flag loaded;
    std::shared_ptr<const QTranslator> translator; // null when there is none
    std::atomic<bool> asked{false}; // a text was missing, whether or not enabled
};

// What the objects of one requested locale read from its files. Resolving
// the files' paths asks the file system a dozen times or more; objects made
// while the manager's locale and translator files path stay as they are
// share one of these instead, and only ask whether each file they loaded is
// still the same (one stat a file): a changed file is then loaded again.
// A file that was not found at all is looked for again only once the
// manager's locale or path has changed, as the manager's own translators
// are. Nothing here changes once it is shared except the English donors
// and the answers for whole tables, which are made under their own
// once-flags.
struct LocaleFiles {
    QString locale; // whose files were loaded
    QString translatorFilesPath;
    std::uint64_t filesGeneration = 0;
    FoundFile units;
    FoundFile symbols;
    FoundFile alternates;
    std::shared_ptr<const QTranslator> unitsTranslator;
    std::shared_ptr<const QTranslator> symbolsTranslator;
    // The alternates file as it was read with the others, not yet checked:
    // only the first parse reads it, so it is checked and loaded then.
    QByteArray alternateSymbolsBytes;
    mutable EnglishDonor englishUnits;
    mutable EnglishDonor englishSymbols;
    mutable FileAnswers symbolAnswers; // of the symbols file, by symbol place
    mutable FileAnswers typeAnswers;   // of the units file, by unit type place

    // The alternates file is not asked: a locale's spellings are read once
    // per process, from the files of its first object, so a later change of
    // that file reaches no object, and files made anew for it would give
    // the same two translators again.
    bool Unchanged() const { return units.Unchanged() && symbols.Unchanged(); }
    const QTranslator* EnglishTranslator(EnglishDonor& donor, const char* fileName) const;
    // What the locale's own file answers for a text, once its table is
    // asked for in bulk; null before, and for a file a translator does not
    // read (the application's translators answer then).
    const TranslationAnswer* SymbolAnswer(int place) const;
    const TranslationAnswer* TypeAnswer(int place) const;
};

namespace {

std::shared_ptr<LocaleFiles> NoFiles(const QString& locale)
{
    auto files = std::make_shared<LocaleFiles>();
    files->locale = DeepCopy(locale);
    const std::shared_ptr<const QTranslator> none = EmptyTranslator();
    files->unitsTranslator = files->symbolsTranslator = none;
    return files;
}

std::shared_ptr<const LocaleFiles> LoadLocaleFiles(const QString& requested, const QString& translatorFilesPath,
                                                   std::uint64_t generation)
{
    auto files = std::make_shared<LocaleFiles>();
    files->filesGeneration = generation;
    const QString module = QLatin1String(kModuleName);
    const auto resolve = [&](const char* fileName, const QString& locale) {
        return locale::LocaleUtil::ResolveTranslatorFile(module, QLatin1String(fileName), locale,
                                                         translatorFilesPath);
    };
    QString locale = requested;
    files->units = LoadTranslationImage(resolve(kUnitsFile, locale));
    if (!files->units.image) {
        // No usable units file for this locale: the object takes the files
        // of the nearest shipped locale of its language, else of en-US, and
        // that locale's name, also as the key of its per-locale data. (A
        // host's own folder answers for every locale, so this happens only
        // where it lacks the files.) Where none of them is found either,
        // the manager's locale is the last try.
        QStringList tries = FallbackLocales(locale);
        tries.append(ManagerLocaleOrDefault());
        for (const QString& next : tries) {
            files->units = LoadTranslationImage(resolve(kUnitsFile, next));
            if (files->units.image || next == tries.last()) {
                locale = next;
                break;
            }
        }
    }
    files->locale = DeepCopy(locale);
    // A file that is missing or fails its check leaves an empty translator,
    // which the look-ups allow for.
    files->unitsTranslator = files->units.image ? TranslatorOf(files->units.image) : EmptyTranslator();
    files->symbols = LoadTranslationImage(resolve(kSymbolsFile, locale));
    files->symbolsTranslator = files->symbols.image ? TranslatorOf(files->symbols.image) : EmptyTranslator();

    // The English files answer for the texts a translation lacks; not where
    // they are the locale's own files (en-US, or a host's single folder).
    // They are looked for at the first missing text (EnglishTranslator).
    // A copy of its own: sharing the manager's string would let this object
    // release the manager's text on another thread, after the manager
    // replaced it, which Qt's reference count does not make visible to the
    // thread checker.
    files->translatorFilesPath = DeepCopy(translatorFilesPath);
    const bool english = locale != QLatin1String("en-US");
    files->englishUnits.enabled = files->englishSymbols.enabled = english;
    files->englishUnits.ownFile = files->units.path;
    files->englishSymbols.ownFile = files->symbols.path;

    files->alternates = ReadTranslationBytes(resolve(kAlternateSymbolsFile, locale), files->alternateSymbolsBytes);
    return files;
}

// The files of a requested locale: those found before while the manager's
// files generation is the same and every file loaded is unchanged, else
// found and loaded anew (and kept for the next object).
std::shared_ptr<const LocaleFiles> SharedLocaleFiles(const QString& requested, const QString& translatorFilesPath,
                                                     std::uint64_t generation)
{
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<const LocaleFiles>> byLocale;
    std::shared_ptr<const LocaleFiles> files;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = byLocale.find(requested);
        if (it != byLocale.end() && it->second->filesGeneration == generation)
            files = it->second;
    }
    if (files && files->Unchanged())
        return files;
    files = LoadLocaleFiles(requested, translatorFilesPath, generation);
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<const LocaleFiles>& slot = byLocale[DeepCopy(requested)];
    // Two objects may load at once; the later generation stays.
    if (!slot || slot->filesGeneration <= generation)
        slot = files;
    return files;
}

} // namespace

// Set while the library loads, before any names are built, and not changed
// after: a plain pointer, constant-initialised, so no order of static
// initialisation can find it unset once it has been set.
UnitsDisplayNames::LocaleBuildStep UnitsDisplayNames::s_localeBuildStep = nullptr;

UnitsDisplayNames::UnitsDisplayNames(const wchar_t* locale)
    : UnitsDisplayNames(StringUtil::WcharToQString(locale))
{
}

UnitsDisplayNames::UnitsDisplayNames(const QString& locale)
    : m_locale(locale)
{
    if (m_locale.isEmpty())
        m_locale = ManagerLocaleOrDefault();
    m_requestedLocale = m_locale;
    Build();
}

// The strings are copied whole, not shared: the copy outlives this object
// and is read on other threads, and a shared text released on one of them
// would touch a reference count the thread checker cannot follow.
UnitsDisplayNames::UnitsDisplayNames(const UnitsDisplayNames& other, CopyOf)
    : m_locale(DeepCopy(other.m_locale))
    , m_requestedLocale(DeepCopy(other.m_requestedLocale))
    , m_files(other.m_files)
{
}

UnitsDisplayNames::~UnitsDisplayNames() = default;

std::unique_ptr<const UnitsDisplayNames> UnitsDisplayNames::CopyTexts() const
{
    return std::unique_ptr<const UnitsDisplayNames>(new UnitsDisplayNames(*this, CopyOf()));
}

void UnitsDisplayNames::Build()
{
    UnitsManagerImp* managerImp = UnitsManagerImp::Instance();
    if (!NV_DEBUG_CHECK(kSourcePath, managerImp != nullptr, "pManagerImp != NULL")) {
        m_files = NoFiles(m_locale);
        return;
    }
    std::uint64_t generation = 0;
    const QString translatorFilesPath = managerImp->GetTranslatorFilesPath(generation);
    m_files = SharedLocaleFiles(m_requestedLocale, translatorFilesPath, generation);
    m_locale = DeepCopy(m_files->locale);

    std::lock_guard<std::mutex> lock(FillMutex());
    ProcessNames& names = Names();
    FillCatalogueMaps(names);
    // The spellings are read from the files when they are first asked for
    // (by the parser, at the first parse), from the files of the first
    // object of the locale, as they were when they were read here.
    if (!names.alternates.contains(m_locale) && !names.pendingAlternates.contains(m_locale))
        names.pendingAlternates.insert(DeepCopy(m_locale), m_files);

    // The first object of a locale also has its symbols built, so that the
    // parser knows the locale's texts from the first formatter on.
    if (LocaleBuildStep step = s_localeBuildStep)
        step(m_locale, *this);
}

void UnitsDisplayNames::GetLoadedFiles(LoadedFile (&files)[kLoadedFileCount]) const
{
    const auto fileName = [](const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); };
    const LocaleFiles& loaded = *m_files;
    const FoundFile* found[kLoadedFileCount] = {&loaded.units, &loaded.symbols, &loaded.alternates};
    for (int k = 0; k < kLoadedFileCount; ++k)
        files[k] = LoadedFile();
    for (int k = 0; k < 2; ++k) {
        if (found[k]->image)
            files[k] = {fileName(found[k]->path), &found[k]->image->bytes};
    }
    if (!loaded.alternateSymbolsBytes.isEmpty())
        files[2] = {fileName(loaded.alternates.path), &loaded.alternateSymbolsBytes};
}

bool UnitsDisplayNames::AskedForMissingText() const
{
    return m_files->englishUnits.asked.load(std::memory_order_relaxed)
        || m_files->englishSymbols.asked.load(std::memory_order_relaxed);
}

void UnitsDisplayNames::SetLocaleBuildStep(LocaleBuildStep step)
{
    s_localeBuildStep = step;
}

const QTranslator* LocaleFiles::EnglishTranslator(EnglishDonor& donor, const char* fileName) const
{
    donor.asked.store(true, std::memory_order_relaxed);
    if (!donor.enabled)
        return nullptr;
    std::call_once(donor.loaded, [&] {
        const QString file = locale::LocaleUtil::ResolveTranslatorFile(
            QLatin1String(kModuleName), QLatin1String(fileName), QStringLiteral("en-US"), translatorFilesPath);
        if (file.isEmpty() || file == donor.ownFile)
            return;
        const FoundFile found = LoadTranslationImage(file);
        if (found.image)
            donor.translator = TranslatorOf(found.image);
    });
    return donor.translator.get();
}

const TranslationAnswer* LocaleFiles::SymbolAnswer(int place) const
{
    if (!symbols.image || symbolsTranslator->isEmpty())
        return nullptr;
    return symbolAnswers.At(place, [this] {
        int keyCount = 0;
        const UnitKeyHash* keys = UnitsNameTables::SymbolKeysByHash(keyCount);
        return AnswerTexts(symbols.image->bytes, UnitsNameTables::kUnitSymbolCount, keys, keyCount, SymbolKeyAt,
                         [](int p) { return UnitSymbolContext(UnitsNameTables::UnitSymbols()[p].id); });
    });
}

const TranslationAnswer* LocaleFiles::TypeAnswer(int place) const
{
    if (!units.image || unitsTranslator->isEmpty())
        return nullptr;
    return typeAnswers.At(place, [this] {
        int keyCount = 0;
        const UnitKeyHash* keys = UnitsNameTables::TypeNamesByHash(keyCount);
        return AnswerTexts(units.image->bytes, UnitsNameTables::kUnitTypeCount, keys, keyCount, TypeNameAt,
                         [](int) { return QByteArray::fromRawData("UnitType", 8); });
    });
}

QString UnitsDisplayNames::GetUnitGroupName(int groupId) const
{
    const LocaleFiles& files = *m_files;
    const auto english = [&files] { return files.EnglishTranslator(files.englishUnits, kUnitsFile); };
    return TranslateName(UnitsNameTables::FindUnitGroup(groupId), *files.unitsTranslator, english, "UnitGroup");
}

namespace {

// A text once the locale's own file (image, read by translator) was asked
// for it: known, null while the texts are still asked one by one.
template <typename English>
QString AnsweredText(const TranslationImage* image, const QTranslator& translator, const English& english,
                     const char* context, const QString& source, const TranslationAnswer* known)
{
    if (known) {
        if (known->kind == TranslationAnswer::eText && known->size > 0)
            return AnswerText(image->bytes, *known);
        if (known->kind != TranslationAnswer::eAskTranslator) {
            const QString none;
            return Translate(translator, english, context, source, &none);
        }
    }
    return Translate(translator, english, context, source);
}

// A unit type's name, answered so.
QString TypeNameWith(const LocaleFiles& files, const UnitTypeNameEntry& entry, const TranslationAnswer* known)
{
    const auto english = [&files] { return files.EnglishTranslator(files.englishUnits, kUnitsFile); };
    return AnsweredText(files.units.image.get(), *files.unitsTranslator, english, "UnitType", entry.name, known);
}

// The same for the text of a symbol that has a key of its own.
QString SymbolTextWith(const LocaleFiles& files, int symbolId, const UnitSymbolKeyEntry& entry,
                       const TranslationAnswer* known)
{
    const auto english = [&files] { return files.EnglishTranslator(files.englishSymbols, kSymbolsFile); };
    return AnsweredText(files.symbols.image.get(), *files.symbolsTranslator, english,
                        UnitSymbolContext(symbolId).constData(), entry.key, known);
}

// Appends the UTF-16 units of text up to its first zero.
void AppendUpToZero(std::u16string_view text, std::u16string& out)
{
    out.append(text.substr(0, text.find(u'\0')));
}

} // namespace

QString UnitsDisplayNames::GetUnitTypeName(int typeId) const
{
    const UnitTypeNameEntry* entry = UnitsNameTables::FindUnitType(typeId);
    if (!entry)
        return QString();
    const LocaleFiles& files = *m_files;
    return TypeNameWith(files, *entry, files.TypeAnswer(int(entry - UnitsNameTables::UnitTypes())));
}

QString UnitsDisplayNames::GetNumberFormatName(NumberFormat format) const
{
    const LocaleFiles& files = *m_files;
    const auto english = [&files] { return files.EnglishTranslator(files.englishUnits, kUnitsFile); };
    return TranslateName(UnitsNameTables::FindNumberFormat(static_cast<int>(format)), *files.unitsTranslator,
                         english, "NumberFormat");
}

QString UnitsDisplayNames::GetUnitSymbolText(int symbolId) const
{
    const UnitSymbolKeyEntry* entry = UnitsNameTables::FindUnitSymbol(symbolId);
    if (!entry)
        return QString();
    if (entry->kind == eUSKUnitTypeName)
        return GetUnitTypeName(TypeOf(symbolId));
    const LocaleFiles& files = *m_files;
    return SymbolTextWith(files, symbolId, *entry, files.SymbolAnswer(int(entry - UnitsNameTables::UnitSymbols())));
}

void UnitsDisplayNames::AppendUnitSymbolText(int symbolId, std::u16string& out) const
{
    // As GetUnitSymbolText, asking each file once; a text of the locale's
    // own file is turned into out from the file's bytes, with no string of
    // its own.
    const LocaleFiles& files = *m_files;
    const auto appendOwn = [&out](const std::shared_ptr<const TranslationImage>& image, const TranslationAnswer* known) {
        if (!known || known->kind != TranslationAnswer::eText || known->size == 0)
            return false;
        const std::size_t start = out.size();
        AppendAnswerText(image->bytes, *known, out);
        const std::size_t zero = out.find(u'\0', start);
        if (zero != std::u16string::npos)
            out.resize(zero);
        return true;
    };
    QString text;
    const UnitSymbolKeyEntry* entry = UnitsNameTables::FindUnitSymbol(symbolId);
    if (entry && entry->kind == eUSKUnitTypeName) {
        if (const UnitTypeNameEntry* type = UnitsNameTables::FindUnitType(TypeOf(symbolId))) {
            const TranslationAnswer* known = files.TypeAnswer(int(type - UnitsNameTables::UnitTypes()));
            if (appendOwn(files.units.image, known))
                return;
            text = TypeNameWith(files, *type, known);
        }
    } else if (entry) {
        const TranslationAnswer* known = files.SymbolAnswer(int(entry - UnitsNameTables::UnitSymbols()));
        if (appendOwn(files.symbols.image, known))
            return;
        text = SymbolTextWith(files, symbolId, *entry, known);
    }
    AppendUpToZero(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())), out);
}

namespace {

// The spellings of locale, collected first if an object of the locale was
// built and they were not asked for since; null for a locale never built.
// Called with the fill mutex held.
const AlternatesBySymbol* CollectedAlternates(ProcessNames& names, const QString& locale)
{
    auto found = names.alternates.constFind(locale);
    if (found == names.alternates.constEnd()) {
        const auto pending = names.pendingAlternates.find(locale);
        if (pending == names.pendingAlternates.end())
            return nullptr;
        const std::shared_ptr<const LocaleFiles> files = pending.value();
        names.pendingAlternates.erase(pending);
        // The bytes read with the locale's other files, checked now as any
        // file is before a translator reads it; one that fails counts as
        // missing. The spellings are copies, so the translator is needed
        // only while they are collected, on this thread.
        const QByteArray& bytes = files->alternateSymbolsBytes;
        QTranslator translator;
        const bool usable = !bytes.isEmpty() && CheckTranslationData(bytes)
            && translator.load(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        const QTranslator none;
        FillAlternates(names, locale, usable ? translator : none, usable ? bytes : QByteArray());
        found = names.alternates.constFind(locale);
    }
    return &*found;
}

const QStringList& SpellingsOf(const AlternatesBySymbol& bySymbol, int symbolId)
{
    const auto symbolIt = std::lower_bound(bySymbol.begin(), bySymbol.end(), symbolId,
                                           [](const std::pair<int, QStringList>& e, int id) { return e.first < id; });
    if (symbolIt == bySymbol.end() || symbolIt->first != symbolId)
        return Names().emptyList;
    return symbolIt->second;
}

} // namespace

const QStringList& UnitsDisplayNames::GetAlternateParseSymbols(int symbolId) const
{
    if (!m_alternatesFound.load(std::memory_order_acquire)) {
        std::call_once(m_alternatesAsked, [this] {
            std::lock_guard<std::mutex> lock(FillMutex());
            m_alternates = CollectedAlternates(Names(), m_locale);
        });
        m_alternatesFound.store(true, std::memory_order_release);
    }
    return m_alternates ? SpellingsOf(*m_alternates, symbolId) : Names().emptyList;
}

const QStringList& UnitsDisplayNames::GetAlternateParseSymbols(const QString& locale, int symbolId)
{
    const AlternatesBySymbol* bySymbol = nullptr;
    {
        std::lock_guard<std::mutex> lock(FillMutex());
        bySymbol = CollectedAlternates(Names(), locale);
    }
    return bySymbol ? SpellingsOf(*bySymbol, symbolId) : Names().emptyList;
}

} // namespace norvel::platform::core::units

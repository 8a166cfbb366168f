// The units manager: lifecycle, the current locale with its derived values
// and default QLocale, the buffer getters, the translator files path and the
// translators it installs into the application.
#include "ManagerTestSupport.h"

#include "Common/Translator.h"
#include "Common/NvUnitsManagerImp.h"
#include "NvLocaleUtil.h"

#include <QLocale>

#include <cstring>

using norvel::platform::core::locale::LocaleUtil;
using norvel::platform::core::units::Translator;
using norvel::platform::core::units::UnitsManager;
using norvel::platform::core::units::UnitsManagerImp;
using nvtest::AppTranslate;
using nvtest::LocaleEnvironment;
using nvtest::ManagerTest;
using nvtest::MessageCapture;

namespace {

// Fetched anew at each use, because Uninitialize ends the current instance and the next call
// creates another. A pointer kept across Uninitialize must not be used.
UnitsManager* Manager()
{
    return UnitsManager::GetInstance();
}

// Looks the translator up in the implementation object, creating the manager if there is none yet;
// NoTranslationForTheUsersLocaleLeavesTheTranslatorUnloaded relies on that. The pointer is
// borrowed and stays good across locale and path changes, which reload the same object.
const Translator* CoreTranslator()
{
    return UnitsManagerImp::Instance()->FindTranslator(QStringLiteral("NvUICore"));
}

} // namespace

// Only a second Initialize without an Uninitialize between them is refused. Uninitialize succeeds
// even when there is nothing to undo, so cleanup code may call it unconditionally.
TEST_F(ManagerTest, InitializeOnceUntilUninitialized)
{
    EXPECT_TRUE(UnitsManager::Uninitialize()); // without Initialize
    EXPECT_TRUE(UnitsManager::Initialize());
    EXPECT_FALSE(UnitsManager::Initialize());
    EXPECT_TRUE(UnitsManager::Uninitialize());
    EXPECT_TRUE(UnitsManager::Initialize());
    EXPECT_NE(QCoreApplication::instance(), nullptr);
}

TEST_F(ManagerTest, InitializeUsesTheHostsApplication)
{
    QCoreApplication* host = QCoreApplication::instance();
    ASSERT_NE(host, nullptr);
    // The application object already exists here, so Initialize must adopt it and not put another
    // in its place.
    EXPECT_TRUE(UnitsManager::Initialize());
    EXPECT_EQ(QCoreApplication::instance(), host);
}

TEST_F(ManagerTest, GetInstanceIsASingletonUntilUninitialize)
{
    UnitsManager* first = Manager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager(), first);
    // A locale other than the system's is chosen first, so that state surviving Uninitialize would
    // show up as de-DE below.
    Manager()->SetCurrentLocale(L"de-DE");
    UnitsManager::Uninitialize();
    // A fresh manager: the system locale, no path, only the NvUICore translator.
    EXPECT_EQ(CurrentLocale(), L"en-US");
    // A null buffer asks for the length alone, and 0 means that no path is set.
    EXPECT_EQ(Manager()->GetTranslatorFilesPath(nullptr, 0), 0);
    EXPECT_NE(CoreTranslator(), nullptr);
}

TEST_F(ManagerTest, FirstInstanceTakesTheUsersLocale)
{
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", L"de-DE"},
        {nullptr, nullptr, "fr_CA", L"fr-CA"},
        {nullptr, "de_AT.UTF-8", "fr_FR.UTF-8", L"de-AT"},
        {"it_IT.UTF-8", "de_AT.UTF-8", "fr_FR.UTF-8", L"it-IT"},
        {"", "", "es_ES@euro", L"es-ES"},
        {nullptr, nullptr, "C", L"en-US"},
        {nullptr, nullptr, "POSIX", L"en-US"},
        {nullptr, nullptr, nullptr, L"en-US"},
        {nullptr, nullptr, "xx_YY.UTF-8", L"en-US"},
    };
    for (const Case& c : cases) {
        LocaleEnvironment::Set("LC_ALL", c.lcAll);
        LocaleEnvironment::Set("LC_MESSAGES", c.lcMessages);
        LocaleEnvironment::Set("LANG", c.lang);
        // The environment is read when an instance is created, so the old one has to go before
        // each row is checked. CurrentLocale then brings up a new manager that sees the variables
        // just set.
        UnitsManager::Uninitialize();
        EXPECT_EQ(CurrentLocale(), c.expected) << (c.lang ? c.lang : "(no LANG)");
    }
}

TEST_F(ManagerTest, CurrentLocaleBufferFollowsTheCapacityRules)
{
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"en-US"));
    struct Case {
        int capacity;
        int result;
        const wchar_t* text;
    };
    // The capacity includes the terminator and the result does not. Capacity 6 holds all of en-US
    // and returns 5, capacity 5 cuts it to en-U and returns 4, and capacity 1 leaves room for the
    // terminator alone. A capacity of -1 sets no limit.
    const Case cases[] = {
        {6, 5, L"en-US"}, {-1, 5, L"en-US"}, {100, 5, L"en-US"}, {5, 4, L"en-U"}, {3, 2, L"en"}, {1, 0, L""},
    };
    for (const Case& c : cases) {
        wchar_t buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        EXPECT_EQ(Manager()->GetCurrentLocale(buffer, c.capacity), c.result) << c.capacity;
        EXPECT_EQ(std::wstring(buffer), c.text) << c.capacity;
        // For result 5 the terminator is at index 5, so index 6 must still hold the filler. The
        // row with capacity 100 claims more than the 16 elements there are, so the getter must not
        // pad up to the capacity.
        EXPECT_EQ(buffer[c.result + 1], L'#') << "wrote past the terminator, capacity " << c.capacity;
    }
    EXPECT_EQ(Manager()->GetCurrentLocale(nullptr, 0), 5);
    // With a null buffer the capacity is ignored and the full length comes back. A real buffer
    // with capacity 0 is different: the result is 0 and not even a terminator is written.
    EXPECT_EQ(Manager()->GetCurrentLocale(nullptr, 3), 5);
    wchar_t untouched[2] = {L'#', L'#'};
    EXPECT_EQ(Manager()->GetCurrentLocale(untouched, 0), 0);
    EXPECT_EQ(untouched[0], L'#');
}

TEST_F(ManagerTest, SetCurrentLocaleDerivesIdentifierLanguageAndDefaultQLocale)
{
    struct Case {
        const wchar_t* locale;
        unsigned long lcid;
        const char* threeLetter;
        const char* defaultQLocale;
    };
    // The language name is not always three letters long, as zu-ZA gives zu, and ptb is the
    // Windows abbreviation for Brazilian Portuguese. For de-DE and fr-FR the bare language is
    // enough to name the expected QLocale, since Qt fills in the same country.
    const Case cases[] = {
        {L"de-DE", 0x0407, "deu", "de"},
        {L"en-US", 0x0409, "eng", "en_US"},
        {L"pt-BR", 0x0416, "ptb", "pt_BR"},
        {L"fr-FR", 0x040C, "fra", "fr"},
        {L"zu-ZA", 0x0435, "zu", "zu_ZA"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Manager()->SetCurrentLocale(c.locale));
        EXPECT_EQ(CurrentLocale(), c.locale);
        EXPECT_EQ(UnitsManagerImp::Instance()->GetLocaleId(), c.lcid);
        EXPECT_STREQ(Manager()->GetCurrentLocaleThreeLetterISOLanguageName(), c.threeLetter);
        EXPECT_EQ(QLocale(), QLocale(QLatin1String(c.defaultQLocale))) << c.defaultQLocale;
    }
}

TEST_F(ManagerTest, LocaleUnknownToQtIsKeptWithTheCLocaleAsDefault)
{
    MessageCapture capture;
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"xx-YY"));
    EXPECT_EQ(CurrentLocale(), L"xx-YY");
    EXPECT_STREQ(Manager()->GetCurrentLocaleThreeLetterISOLanguageName(), "eng");
    // The name is kept as given, but the values derived from it need a known locale, so the
    // identifier and the language name fall back to en-US.
    EXPECT_EQ(UnitsManagerImp::Instance()->GetLocaleId(), 0x0409ul); // the user's
    EXPECT_EQ(QLocale(), QLocale::c());
    EXPECT_TRUE(capture.Contains(QStringLiteral("src/Common/NvUnitsManagerImp")));
    // The check only reports and the call still succeeds. The test looks for the text of the
    // condition, so rewording that condition means changing this line and its counterpart in
    // CLocaleNeedsNoDebugCheck.
    EXPECT_TRUE(capture.Contains(QStringLiteral("locale != QLocale::c()")));
}

TEST_F(ManagerTest, CLocaleNeedsNoDebugCheck)
{
    MessageCapture capture;
    // The default QLocale ends up the same as for an unknown name, but here it was asked for, so
    // nothing may be reported.
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"c"));
    EXPECT_EQ(QLocale(), QLocale::c());
    EXPECT_FALSE(capture.Contains(QStringLiteral("locale != QLocale::c()")));
}

TEST_F(ManagerTest, SameLocaleInOtherCaseChangesNothing)
{
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"de-DE"));
    // Locale names are compared without regard to case. The call succeeds as a change to the
    // locale already set, and the first spelling is the one kept.
    EXPECT_TRUE(Manager()->SetCurrentLocale(L"DE-de"));
    EXPECT_EQ(CurrentLocale(), L"de-DE");
}

TEST_F(ManagerTest, EmptyOrNullLocaleSelectsTheSystemLocale)
{
    LocaleEnvironment::Only("de_DE.UTF-8");
    // The cast gives both list elements the type const wchar_t*; a bare nullptr would leave the
    // list without a common type.
    for (const wchar_t* empty : {static_cast<const wchar_t*>(nullptr), L""}) {
        // Each round starts from en-US. Otherwise the second would find de-DE already set and
        // prove nothing about the empty string.
        ASSERT_TRUE(Manager()->SetCurrentLocale(L"en-US"));
        ASSERT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (en)"));
        EXPECT_TRUE(Manager()->SetCurrentLocale(empty));
        EXPECT_EQ(CurrentLocale(), L"de-DE");
        EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hallo")); // reloaded
    }
}

TEST_F(ManagerTest, CoreTranslatorFollowsTheLocale)
{
    // The first instance loads en-US/NvUICore.qm beside the executable.
    const Translator* core = CoreTranslator();
    ASSERT_NE(core, nullptr);
    EXPECT_TRUE(core->IsLoaded());
    EXPECT_EQ(core->GetLoadedFile(), nvtest::AppDir() + QStringLiteral("/en-US/NvUICore.qm"));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (en)"));

    // The translator object is reloaded and not replaced, which is why core, fetched once above,
    // can be asked again after each change.
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"de-DE"));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hallo"));
    EXPECT_EQ(core->GetLoadedFile(), nvtest::AppDir() + QStringLiteral("/de-DE/NvUICore.qm"));

    // No French file: the German one stays loaded and installed.
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"fr-FR"));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hallo"));
    EXPECT_EQ(core->GetLoadedFile(), nvtest::AppDir() + QStringLiteral("/de-DE/NvUICore.qm"));
}

TEST_F(ManagerTest, UninitializeTakesTheTranslatorsOutOfTheApplication)
{
    // Called for its side effect: creating the manager loads the NvUICore translator and installs
    // it into the application.
    Manager();
    ASSERT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (en)"));
    UnitsManager::Uninitialize();
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello"));
}

TEST_F(ManagerTest, NoTranslationForTheUsersLocaleLeavesTheTranslatorUnloaded)
{
    // This has to come before the first use of the manager, which takes its locale on creation.
    // With no earlier file to stay in use, the missing French one leaves the translator empty and
    // the source text comes back.
    LocaleEnvironment::Only("fr_FR.UTF-8");
    const Translator* core = CoreTranslator();
    ASSERT_NE(core, nullptr);
    EXPECT_FALSE(core->IsLoaded());
    EXPECT_TRUE(core->GetLoadedFile().isEmpty());
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello"));
}

TEST_F(ManagerTest, InstallTranslatorRegistersAModuleOnce)
{
    ASSERT_TRUE(LocaleUtil::InstallTranslator(QStringLiteral("Probe")));
    const Translator* probe = UnitsManagerImp::Instance()->FindTranslator(QStringLiteral("PROBE"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetModuleName(), QStringLiteral("Probe"));
    EXPECT_EQ(probe->GetFileName(), QStringLiteral("Probe"));
    EXPECT_EQ(AppTranslate("Where"), QStringLiteral("application folder"));

    // A second registration under another case returns true but adds nothing: the lookup still
    // gives the same object.
    EXPECT_TRUE(LocaleUtil::InstallTranslator(QStringLiteral("probe")));
    EXPECT_EQ(UnitsManagerImp::Instance()->FindTranslator(QStringLiteral("Probe")), probe);
}

TEST_F(ManagerTest, RegisteredTranslatorsFollowLaterLocaleChanges)
{
    // OnlyLocale exists for de-DE alone.
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"en-US"));
    // Success means that the module is registered, not that a file was found. The registration is
    // what lets the later change to de-DE load it.
    ASSERT_TRUE(LocaleUtil::InstallTranslator(QStringLiteral("OnlyLocale")));
    const Translator* only = UnitsManagerImp::Instance()->FindTranslator(QStringLiteral("OnlyLocale"));
    ASSERT_NE(only, nullptr);
    EXPECT_FALSE(only->IsLoaded());
    EXPECT_EQ(AppTranslate("Where"), QStringLiteral("Where"));

    ASSERT_TRUE(Manager()->SetCurrentLocale(L"de-DE"));
    EXPECT_TRUE(only->IsLoaded());
    EXPECT_EQ(AppTranslate("Where"), QStringLiteral("locale folder"));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hallo"));
}

TEST_F(ManagerTest, InstallTranslatorWithoutAFileRegistersItUnloaded)
{
    ASSERT_TRUE(LocaleUtil::InstallTranslator(QStringLiteral("NoSuchModule")));
    const Translator* missing = UnitsManagerImp::Instance()->FindTranslator(QStringLiteral("NoSuchModule"));
    ASSERT_NE(missing, nullptr);
    // As InstallTranslator returns true here too, IsLoaded is the way to tell whether there are
    // any translations.
    EXPECT_FALSE(missing->IsLoaded());
}

TEST_F(ManagerTest, ReloadedTranslatorBecomesTheMostRecentlyInstalled)
{
    // A translator the host installed later answers first, until a locale
    // change loads another file into NvUICore and installs it again.
    Manager();
    // Qt asks the translator installed last before the others. At first that is shadow, giving
    // Hello (path); after the reload it is NvUICore, giving Hallo. The new locale must have a file
    // of its own, as reinstalling depends on a different file being loaded.
    QTranslator shadow;
    ASSERT_TRUE(shadow.load(nvtest::Qm("core_path")));
    QCoreApplication::installTranslator(&shadow);
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));

    ASSERT_TRUE(Manager()->SetCurrentLocale(L"de-DE"));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hallo"));
    QCoreApplication::removeTranslator(&shadow);
}

TEST_F(ManagerTest, TranslatorFilesPathIsTheOnlyFolderSearched)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(nvtest::PlaceQm(folder.path(), QStringLiteral("NvUICore.qm"), "core_path"));
    const std::wstring path = folder.path().toStdWString();

    // Setting the path reloads the registered translators at once, without waiting for a locale
    // change.
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath(path.c_str()));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));
    // The locale plays no part once a path is set.
    ASSERT_TRUE(Manager()->SetCurrentLocale(L"de-DE"));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));

    wchar_t buffer[1024] = {};
    EXPECT_EQ(Manager()->GetTranslatorFilesPath(buffer, -1), int(path.size()));
    EXPECT_EQ(std::wstring(buffer), path);
    EXPECT_EQ(Manager()->GetTranslatorFilesPath(nullptr, 0), int(path.size()));

    // Back to the application folder search.
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath(nullptr));
    EXPECT_EQ(Manager()->GetTranslatorFilesPath(nullptr, 0), 0);
    // The search uses the current locale again, which became de-DE while the path was set, so the
    // text is Hallo and not Hello (en).
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hallo"));
}

TEST_F(ManagerTest, TranslatorFilesPathInOtherCaseIsAnotherFolder)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    ASSERT_TRUE(nvtest::PlaceQm(parent.path() + QStringLiteral("/lower"), QStringLiteral("NvUICore.qm"), "core_path"));
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath((parent.path() + QStringLiteral("/lower")).toStdWString().c_str()));
    ASSERT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));

    // Unlike locale names, paths are compared with case. The folder does not exist, yet the call
    // succeeds and the new path is stored, because its result does not say whether a file was
    // loaded.
    const std::wstring upper = (parent.path() + QStringLiteral("/LOWER")).toStdWString();
    EXPECT_TRUE(Manager()->SetTranslatorFilesPath(upper.c_str()));
    wchar_t buffer[1024] = {};
    Manager()->GetTranslatorFilesPath(buffer, 1024);
    EXPECT_EQ(std::wstring(buffer), upper);
    // Nothing there: the loaded file stays in use.
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));
}

TEST_F(ManagerTest, ChangedFileInTheSameFolderIsReloadedOnlyWhenThePathDiffers)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(nvtest::PlaceQm(folder.path(), QStringLiteral("NvUICore.qm"), "core_path"));
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath(folder.path().toStdWString().c_str()));
    const Translator* core = CoreTranslator();
    EXPECT_EQ(core->GetLoadedFile(), folder.path() + QStringLiteral("/NvUICore.qm"));

    // Same folder, written with a redundant separator: the cleaned path is
    // the loaded one, so no reload takes place even though the file changed.
    ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/NvUICore.qm")));
    // The new file has other text, so a reload would show itself as Hallo in the checks below.
    ASSERT_TRUE(nvtest::PlaceQm(folder.path(), QStringLiteral("NvUICore.qm"), "core_de"));
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath(folder.path().toStdWString().c_str()));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath((folder.path() + QStringLiteral("/.")).toStdWString().c_str()));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));
}

TEST_F(ManagerTest, TranslatorFilesPathMayBeALinkToAFolder)
{
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    ASSERT_TRUE(nvtest::PlaceQm(parent.path() + QStringLiteral("/real"), QStringLiteral("NvUICore.qm"), "core_path"));
    ASSERT_TRUE(QFile::link(parent.path() + QStringLiteral("/real"), parent.path() + QStringLiteral("/linked")));
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath((parent.path() + QStringLiteral("/linked")).toStdWString().c_str()));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (path)"));
    // A link in the folder part of the path is kept as written. Only a link that is the file
    // itself is replaced by its target, as TranslatorFileThatIsALinkLoadsItsTarget shows.
    EXPECT_EQ(CoreTranslator()->GetLoadedFile(), parent.path() + QStringLiteral("/linked/NvUICore.qm"));
}

TEST_F(ManagerTest, TranslatorFileThatIsALinkLoadsItsTarget)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(nvtest::PlaceQm(folder.path(), QStringLiteral("store/german.qm"), "core_de"));
    // The link's target is relative and counts from the folder holding the link, not from the
    // working directory, so the loaded file is store/german.qm inside the temporary folder. Its
    // name need not match the module's.
    ASSERT_TRUE(QFile::link(QStringLiteral("store/german.qm"), folder.path() + QStringLiteral("/NvUICore.qm")));
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath(folder.path().toStdWString().c_str()));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hallo"));
    EXPECT_EQ(CoreTranslator()->GetLoadedFile(), folder.path() + QStringLiteral("/store/german.qm"));
}

TEST_F(ManagerTest, DanglingTranslatorLinkKeepsTheLoadedFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::link(folder.path() + QStringLiteral("/gone.qm"), folder.path() + QStringLiteral("/NvUICore.qm")));
    // Brings up the manager with its en-US file first, so that there is a loaded translation for
    // the dangling link to leave in place.
    Manager();
    ASSERT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (en)"));
    ASSERT_TRUE(Manager()->SetTranslatorFilesPath(folder.path().toStdWString().c_str()));
    EXPECT_EQ(AppTranslate("Hello"), QStringLiteral("Hello (en)"));
}

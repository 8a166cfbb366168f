// The operating-system layer: module paths, symbolic links, the user's
// locale and locale-aware comparison, with the locale table's identifiers
// for them.
#include "ManagerTestSupport.h"

#include "Common/LocaleTable.h"
#include "Platform/Platform.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace os = norvel::platform::core::os;
namespace locale = norvel::platform::core::locale;
using nvtest::LocaleEnvironment;

// Three spellings must lead to the one loaded file: the Windows name, the same with its extension
// in capitals, and the file's own Linux name with the lib prefix and .so ending.
TEST(PlatformModule, LoadedModuleIsFoundByItsWindowsName)
{
    ASSERT_NE(::dlopen(NV_TEST_MODULE_PATH, RTLD_NOW), nullptr);
    const QString expected = QFileInfo(QStringLiteral(NV_TEST_MODULE_PATH)).fileName();
    for (const char* name : {"NvTestModule.dll", "NvTestModule.DLL", "libNvTestModule.so"}) {
        const QString found = os::ModuleFilePath(QLatin1String(name));
        EXPECT_EQ(QFileInfo(found).fileName(), expected) << name;
        EXPECT_TRUE(QFileInfo::exists(found)) << name;
    }
}

// Each answer is that of the objects loaded when it is asked for: one
// given before a library is loaded, or while it was, is not given again
// after the loaded objects change.
TEST(PlatformModule, AnswersFollowLibrariesLoadedAndUnloaded)
{
    const QString name = QStringLiteral("NvTestModule.dll");
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString module = QFileInfo(QStringLiteral(NV_TEST_MODULE_PATH)).fileName();
    // RTLD_NOLOAD loads nothing and returns a handle only for a library already resident, so null
    // proves the starting state. The test needs a process in which nothing has loaded the module
    // before.
    ASSERT_EQ(::dlopen(NV_TEST_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "loaded before the test";
    EXPECT_EQ(QFileInfo(os::ModuleFilePath(name)).canonicalFilePath(), executable);
    // Each question is put twice, so that a repeated answer is checked as well as a first one
    // while the set of loaded objects stays the same.
    EXPECT_EQ(QFileInfo(os::ModuleFilePath(name)).canonicalFilePath(), executable);

    void* const handle = ::dlopen(NV_TEST_MODULE_PATH, RTLD_NOW);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(QFileInfo(os::ModuleFilePath(name)).fileName(), module);
    EXPECT_EQ(QFileInfo(os::ModuleFilePath(name)).fileName(), module);

    ASSERT_EQ(::dlclose(handle), 0);
    // dlclose may return 0 and still leave the library resident, so its result does not settle
    // which answer is right. This probe does. When it succeeds it takes a reference of its own,
    // which has to be given back at once.
    void* const still = ::dlopen(NV_TEST_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (still)
        ::dlclose(still);
    const QString after = os::ModuleFilePath(name);
    if (still)
        EXPECT_EQ(QFileInfo(after).fileName(), module) << "the loader keeps the library";
    else
        EXPECT_EQ(QFileInfo(after).canonicalFilePath(), executable);
}

TEST(PlatformModule, QtMajorInTheFileNameCountsForTheQtInUse)
{
    // Our Qt 6 build is libNvCoreUnitsUIQt6.so, and still NvCoreUnitsUI.dll
    // to the translator search.
    ASSERT_NE(::dlopen(NV_TEST_QT_MODULE_PATH, RTLD_NOW), nullptr);
    const QString module = QFileInfo(QStringLiteral(NV_TEST_QT_MODULE_PATH)).fileName();
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // The major version not in use: 5 in a Qt 6 build, 6 in a Qt 5 build. A name carrying it must
    // not match the loaded module.
    const int otherMajor = QT_VERSION_MAJOR == 5 ? 6 : 5;
    const struct {
        QString name;
        bool found;
    } cases[] = {
        {QStringLiteral("NvTestQtModule.dll"), true},
        {QStringLiteral("NvTestQtModuleQt%1.dll").arg(QT_VERSION_MAJOR), true},
        {QStringLiteral("NvTestQtModuleQt%1.dll").arg(otherMajor), false},
        {QStringLiteral("NvTestQt.dll"), false},
    };
    // With Qt 6, NvTestQtModule.dll and NvTestQtModuleQt6.dll both find the module, while
    // NvTestQtModuleQt5.dll does not. NvTestQt.dll is a mere beginning of the name and must not
    // match either.
    for (const auto& c : cases) {
        const QString found = os::ModuleFilePath(c.name);
        if (c.found)
            EXPECT_EQ(QFileInfo(found).fileName(), module) << c.name.toStdString();
        else
            EXPECT_EQ(QFileInfo(found).canonicalFilePath(), executable) << c.name.toStdString();
    }
}

TEST(PlatformModule, VersionedSharedObjectsCount)
{
    // Qt's core library is loaded as libQt<major>Core.so.<major>.
    const QString core = QStringLiteral("Qt%1Core").arg(QT_VERSION_MAJOR);
    // Only the start of the file name is compared, because a version may follow .so. With Qt 6,
    // Qt6Core.dll may be answered by libQt6Core.so.6.
    const QString found = os::ModuleFilePath(core + QStringLiteral(".dll"));
    EXPECT_TRUE(QFileInfo(found).fileName().startsWith(QStringLiteral("lib") + core + QStringLiteral(".so")))
        << found.toStdString();
}

TEST(PlatformModule, UnknownOrPartialNamesGiveTheExecutable)
{
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    // A miss is not reported by an empty string: the answer is the executable's path. The stem has
    // to match whole and in its own case, although LoadedModuleIsFoundByItsWindowsName accepts the
    // extension as .DLL.
    for (const char* name : {"NotLoaded.dll", "", ".dll", "Qt5", "NvTestModul.dll", "nvtestmodule.dll"})
        EXPECT_EQ(QFileInfo(os::ModuleFilePath(QLatin1String(name))).canonicalFilePath(), executable) << name;
}

// The platform answers names only; which names the library knows is the
// locale table's business, so an unknown language still comes back.
TEST(PlatformLocale, UserLocaleNameFromTheEnvironment)
{
    LocaleEnvironment saved;
    struct Case {
        const char* lcAll;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "de_DE.UTF-8@euro", "de-DE"},
        {nullptr, "sr_Latn_CS", "sr-Latn-CS"},
        {"ko_KR.UTF-8", "de_DE.UTF-8", "ko-KR"},
        {nullptr, "xx_YY", "xx-YY"},
        {nullptr, "C.UTF-8", ""},
        {nullptr, "POSIX", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        LocaleEnvironment::Set("LC_ALL", c.lcAll);
        // LC_MESSAGES ranks between LC_ALL and LANG, so a value inherited from the caller's
        // environment would displace the LANG given in a row.
        LocaleEnvironment::Set("LC_MESSAGES", nullptr);
        LocaleEnvironment::Set("LANG", c.lang);
        // The encoding and modifier are dropped and underscores become hyphens: de_DE.UTF-8@euro
        // gives de-DE. C, POSIX and an unset environment give an empty name, not a default
        // language.
        EXPECT_EQ(os::UserLocaleName(), QString::fromLatin1(c.expected)) << (c.lang ? c.lang : "(unset)");
    }
}

TEST(PlatformLocale, CompareForLocaleNameUsesItsCollation)
{
    const QString aRing = QString::fromUtf8("\xC3\xA5");
    EXPECT_EQ(os::CompareForLocale(QStringLiteral("sv-SE"), aRing, QStringLiteral("z")), os::eCRGreaterThan);
    EXPECT_EQ(os::CompareForLocale(QStringLiteral("de-DE"), aRing, QStringLiteral("z")), os::eCRLessThan);
    // An empty locale name is an error for the caller to handle. It does not fall back on the
    // user's collation.
    EXPECT_EQ(os::CompareForLocale(QString(), QStringLiteral("a"), QStringLiteral("b")), os::eCRFailed);
}

TEST(PlatformLocale, UserDefaultLocaleIdFromTheEnvironment)
{
    LocaleEnvironment saved;
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        unsigned long expected;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and a variable set to an empty string
    // counts as unset, so the nb_NO row gives 0x0414. A bare language has an identifier of its
    // own: de gives 0x0007. Unlike UserLocaleName, which may answer xx-YY or nothing, this always
    // has to end in an identifier, and 0x0409 (en-US) is the fallback.
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", 0x0407},
        {nullptr, nullptr, "de_DE", 0x0407},
        {nullptr, nullptr, "de", 0x0007},
        {nullptr, nullptr, "sr_Latn_CS", 0x081A},
        {nullptr, nullptr, "ca_ES.UTF-8@valencia", 0x0403},
        {nullptr, nullptr, "zh_TW.Big5", 0x0404},
        {nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", 0x0411},
        {"ko_KR.UTF-8", "ja_JP.UTF-8", "de_DE.UTF-8", 0x0412},
        {"", "", "nb_NO.UTF-8", 0x0414},
        {nullptr, nullptr, "C", 0x0409},
        {nullptr, nullptr, "C.UTF-8", 0x0409},
        {nullptr, nullptr, "POSIX", 0x0409},
        {nullptr, nullptr, nullptr, 0x0409},
        {nullptr, nullptr, "", 0x0409},
        {nullptr, nullptr, "xx_YY", 0x0409},
        {nullptr, nullptr, "../../etc", 0x0409},
    };
    for (const Case& c : cases) {
        LocaleEnvironment::Set("LC_ALL", c.lcAll);
        LocaleEnvironment::Set("LC_MESSAGES", c.lcMessages);
        LocaleEnvironment::Set("LANG", c.lang);
        EXPECT_EQ(locale::UserDefaultLcid(), c.expected) << (c.lang ? c.lang : "(unset)");
    }
}

TEST(PlatformLocale, CompareForLocaleUsesTheLocalesCollation)
{
    struct Case {
        unsigned long lcid;
        const char* first;
        const char* second;
        os::CompareResult expected;
    };
    // In the first row code units would give the opposite answer: a is 0x61 and B is 0x42. The
    // last row has an identifier that belongs to no locale, which must give eCRFailed and not an
    // order.
    const Case cases[] = {
        {0x0409, "a", "B", os::eCRLessThan},     // not code-unit order
        {0x0409, "B", "a", os::eCRGreaterThan},
        {0x0409, "abc", "abc", os::eCREqual},
        {0x0409, "a", "b", os::eCRLessThan},
        // Swedish sorts a-ring after z; German sorts it with a.
        {0x041D, "\xC3\xA5", "z", os::eCRGreaterThan},
        {0x0407, "\xC3\xA5", "z", os::eCRLessThan},
        {0x12345, "a", "B", os::eCRFailed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(locale::CompareForLcid(c.lcid, QString::fromUtf8(c.first), QString::fromUtf8(c.second)), c.expected)
            << std::hex << c.lcid << " " << c.first << " " << c.second;
    }
}

TEST(PlatformApplication, EnsureApplicationKeepsTheExistingOne)
{
    // Qt allows one application object per process, so EnsureApplication has to report success and
    // leave the pointer as it was when the test program already has one.
    QCoreApplication* existing = QCoreApplication::instance();
    ASSERT_NE(existing, nullptr);
    EXPECT_TRUE(os::EnsureApplication());
    EXPECT_EQ(QCoreApplication::instance(), existing);
}

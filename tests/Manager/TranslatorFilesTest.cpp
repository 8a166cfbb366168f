// Finding translation files: the application folder and its locale
// subfolders, a module's own folder, the translator files path, symbolic
// links; and translating with a translator or the application's.
#include "ManagerTestSupport.h"

#include "NvLocaleUtil.h"

#include <QFileInfo>
#include <QTranslator>

#include <dlfcn.h>

using norvel::platform::core::locale::LocaleUtil;
using nvtest::AppDir;
using nvtest::MessageCapture;

namespace {

QString Resolve(const char* module, const char* file, const char* locale, const QString& path = QString())
{
    return LocaleUtil::ResolveTranslatorFile(QLatin1String(module), QLatin1String(file), QLatin1String(locale), path);
}

QString ModuleDir()
{
    const QString path = QStringLiteral(NV_TEST_MODULE_PATH);
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// The installed data folder as the library names it: its real path.
QString DataDir()
{
    return QFileInfo(QStringLiteral(NV_TEST_DATA_DIR)).canonicalFilePath();
}

// Loads the test module, whose folder is not the application folder.
class TranslatorFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_module = ::dlopen(NV_TEST_MODULE_PATH, RTLD_NOW); }
    void SetUp() override { ASSERT_NE(s_module, nullptr) << ::dlerror(); }
    static inline void* s_module = nullptr;
};

} // namespace

TEST_F(TranslatorFilesTest, SearchOrderWithoutATranslatorFilesPath)
{
    struct Case {
        const char* module;
        const char* file;
        const char* locale;
        QString expected;
    };
    const Case cases[] = {
        // application folder before its locale subfolder
        {"Probe", "", "de-DE", AppDir() + "/Probe.qm"},
        {"Probe", "", "xx-YY", AppDir() + "/Probe.qm"},
        {"NvUICore", "", "de-DE", AppDir() + "/de-DE/NvUICore.qm"},
        {"NvUICore", "NvUICore", "en-US", AppDir() + "/en-US/NvUICore.qm"},
        {"OnlyLocale", "", "de-DE", AppDir() + "/de-DE/OnlyLocale.qm"},
        // the locale folder is used as written; its case matters on this file system
        {"OnlyLocale", "", "DE-de", QString()},
        {"NvUICore", "", "fr-FR", QString()},
        // an extension of the module name is dropped; a dotted file name is kept
        {"Probe.dll", "", "de-DE", AppDir() + "/Probe.qm"},
        {"Probe", "strings.data", "de-DE", AppDir() + "/strings.data"},
        {"Probe", "strings", "de-DE", QString()},
        // the module's own folder, then its locale subfolder
        {"NvTestModule", "Shared", "de-DE", ModuleDir() + "/Shared.qm"},
        {"NvTestModule", "", "de-DE", ModuleDir() + "/de-DE/NvTestModule.qm"},
        {"NvTestModule.dll", "", "de-DE", ModuleDir() + "/de-DE/NvTestModule.qm"},
        {"NvTestModule", "", "fr-FR", QString()},
        // a module that is not loaded stands for the executable: its folder
        // is the application folder, searched already
        {"NotLoaded", "Shared", "de-DE", QString()},
        // last, the installed data folder's locale subfolder; every earlier
        // place comes first, and a file beside the locale folders is not used
        {"InstalledOnly", "", "de-DE", DataDir() + "/de-DE/InstalledOnly.qm"},
        {"InstalledOnly", "", "fr-FR", QString()},
        {"Flat", "", "de-DE", QString()},
        // a link is replaced by its target
        {"Linked", "", "de-DE", AppDir() + "/targets/Real.qm"},
        // a linked folder on the way is not: only the file itself is followed
        {"NvUICore", "", "de-CH", AppDir() + "/de-CH/NvUICore.qm"},
        {"Linked", "", "de-CH", AppDir() + "/targets/Real.qm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resolve(c.module, c.file, c.locale), c.expected) << c.module << " " << c.file << " " << c.locale;
    }
}

TEST_F(TranslatorFilesTest, LocaleNamesCannotLeaveTheTranslationFolders)
{
    // targets/Real.qm lies beside the executable. A locale shaped like a
    // path must not reach it; one shaped like a locale name is a folder name.
    EXPECT_EQ(Resolve("Real", "", "targets"), AppDir() + "/targets/Real.qm");
    for (const char* locale : {"../Manager-app/targets", "de-DE/../targets", "./targets", "targets/", "/", "..",
                               "-de", "de--DE", "de DE", "de-DE\\..\\targets"}) {
        EXPECT_EQ(Resolve("Real", "", locale), QString()) << locale;
    }
    // nor out of the installed data folder
    EXPECT_EQ(Resolve("InstalledOnly", "", "../translations/de-DE"), QString());
}

TEST_F(TranslatorFilesTest, TranslatorFilesPathIsTheOnlyPlaceTried)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(nvtest::PlaceQm(folder.path(), "Own.qm", "where_app"));
    ASSERT_TRUE(nvtest::PlaceQm(folder.path(), "de-DE/Sub.qm", "where_app"));
    EXPECT_EQ(Resolve("Own", "", "de-DE", folder.path()), folder.path() + "/Own.qm");
    EXPECT_EQ(Resolve("Own", "", "anything", folder.path()), folder.path() + "/Own.qm");
    EXPECT_EQ(Resolve("Sub", "", "de-DE", folder.path()), QString());
    // present beside the executable or in the installed data folder, but
    // not in the folder given
    EXPECT_EQ(Resolve("Probe", "", "de-DE", folder.path()), QString());
    EXPECT_EQ(Resolve("InstalledOnly", "", "de-DE", folder.path()), QString());
}

TEST_F(TranslatorFilesTest, SymbolicLinksAreFollowedOneLevel)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString root = folder.path();
    ASSERT_TRUE(nvtest::PlaceQm(root, "real/Real.qm", "where_link"));
    QDir().mkpath(root + "/links");
    ASSERT_TRUE(QFile::link(root + "/real/Real.qm", root + "/links/Absolute.qm"));
    ASSERT_TRUE(QFile::link("../real/./Real.qm", root + "/links/Relative.qm"));
    ASSERT_TRUE(QFile::link(root + "/real/Gone.qm", root + "/links/Dangling.qm"));
    ASSERT_TRUE(QFile::link(root + "/links/Absolute.qm", root + "/links/Chain.qm"));

    struct Case {
        const char* module;
        QString expected;
    };
    const Case cases[] = {
        {"Absolute", root + "/real/Real.qm"},
        {"Relative", root + "/real/Real.qm"},
        {"Dangling", QString()},
        // one level only: the first link's target, itself a link
        {"Chain", root + "/links/Absolute.qm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Resolve(c.module, "", "de-DE", root + "/links"), c.expected) << c.module;
}

TEST(SymbolicLinkTarget, AnswersOnlyForLinks)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString root = folder.path();
    ASSERT_TRUE(nvtest::PlaceQm(root, "file.qm", "where_link"));
    // Targets longer than any fixed path buffer.
    const QString longName = QString(300, QLatin1Char('n'));
    const QString longTarget = root + "/" + QString(200, QLatin1Char('d')) + "/" + longName;
    ASSERT_TRUE(QFile::link(longTarget, root + "/long.qm"));
    ASSERT_TRUE(QFile::link("sub//../file.qm", root + "/relative.qm"));
    ASSERT_TRUE(QFile::link(root, root + "/folder"));

    struct Case {
        QString path;
        QString expected;
    };
    const Case cases[] = {
        {root + "/file.qm", root + "/file.qm"},
        {root + "/missing.qm", root + "/missing.qm"},
        {QString(), QString()},
        {root + "/long.qm", longTarget},
        {root + "/relative.qm", root + "/file.qm"},
        {root + "/folder", root},
        // a link inside the path is not followed, only the last component
        {root + "/folder/file.qm", root + "/folder/file.qm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleUtil::GetSymbolicLinkTarget(c.path), c.expected) << c.path.toStdString();
}

TEST(ResolveTranslatorFileChecks, EmptyModuleNameIsRefused)
{
    MessageCapture capture;
    EXPECT_EQ(LocaleUtil::ResolveTranslatorFile(QString(), "Probe", "de-DE", QString()), QString());
    EXPECT_TRUE(capture.Contains("src/Common/LocaleUtil"));
    EXPECT_TRUE(capture.Contains("!moduleName.isEmpty()"));
}

TEST(Translate, TranslatorOrApplicationOrSourceText)
{
    QTranslator application;
    ASSERT_TRUE(application.load(nvtest::Qm("core_de")));
    QCoreApplication::installTranslator(&application);

    QTranslator empty;
    QTranslator loaded;
    ASSERT_TRUE(loaded.load(nvtest::Qm("where_app")));

    struct Case {
        const QTranslator* translator;
        const char* context;
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {&empty, "Test", "Hello", "Hallo"},         // the application's translators answer
        {&empty, "Test", "Unknown", "Unknown"},     // nobody knows it
        {&empty, "Other", "Hello", "Hello"},        // context matters
        {&loaded, "Test", "Where", "application folder"},
        {&loaded, "Test", "Hello", "Hello"},        // not asked of the application
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleUtil::Translate(*c.translator, QLatin1String(c.context), QLatin1String(c.source)),
                  QString::fromUtf8(c.expected))
            << c.context << "/" << c.source;
    }
    QCoreApplication::removeTranslator(&application);
}

TEST(Translate, NonAsciiContextAndSourceTravelAsUtf8)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QTranslator translator;
    // No messages for these texts: the source text comes back unchanged,
    // whatever its characters.
    const QString source = QString::fromUtf8("Gr\xC3\xB6\xC3\x9F" "e \xF0\x9F\x98\x80");
    EXPECT_EQ(LocaleUtil::Translate(translator, QString::fromUtf8("Kontext \xC3\xA4"), source), source);
    EXPECT_EQ(LocaleUtil::Translate(translator, QString(), QString()), QString());
}

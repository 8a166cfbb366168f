// The manager and the file search in a process that has no Qt application
// object. The runner creates none for these suites; run together with the
// others in one process they are skipped.
#include "ManagerTestSupport.h"

#include "Common/Translator.h"
#include "Common/NvUnitsManagerImp.h"
#include "NvLocaleUtil.h"
#include "Platform/Platform.h"

using norvel::platform::core::locale::LocaleUtil;
using norvel::platform::core::units::UnitsManager;
using norvel::platform::core::units::UnitsManagerImp;
using nvtest::LocaleEnvironment;
using nvtest::MessageCapture;

namespace {

// These tests run the units manager and the translator file look-up while
// QCoreApplication::instance() is null. SetUp skips the test if an application exists and
// otherwise makes German the environment's locale. TearDown uninitializes the manager, so no test
// inherits another's manager state. The last two tests create an application that stays behind, so
// any test of this fixture that follows them in the same process is skipped.
class WithoutApplication : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so the locale environment stays as it was and the test
        // body does not run, though TearDown still does.
        if (QCoreApplication::instance())
            GTEST_SKIP() << "needs a process without a Qt application object";
        LocaleEnvironment::Only("de_DE.UTF-8");
    }
    void TearDown() override { UnitsManager::Uninitialize(); }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole test, including the manager's uninitialization.
    LocaleEnvironment m_environment;
};

} // namespace

TEST_F(WithoutApplication, ManagerStoresTheLocaleButLoadsNothing)
{
    // The capture has to exist before the first manager call, or the message checked below could
    // be emitted unseen.
    MessageCapture capture;
    UnitsManager* manager = UnitsManager::GetInstance();
    ASSERT_NE(manager, nullptr);
    wchar_t buffer[16] = {};
    // The result is the length without the terminator: "de-DE" has five characters.
    EXPECT_EQ(manager->GetCurrentLocale(buffer, 16), 5);
    EXPECT_EQ(std::wstring(buffer), L"de-DE");
    EXPECT_TRUE(capture.Contains("src/Common/NvUnitsManagerImp: debug check failed: qApp != NULL"));

    EXPECT_TRUE(manager->SetCurrentLocale(L"fr-FR"));
    EXPECT_STREQ(manager->GetCurrentLocaleThreeLetterISOLanguageName(), "fra");
    // 0x040C is the Windows locale identifier of fr-FR. The stored locale changes although the
    // translator looked up next stays unloaded.
    EXPECT_EQ(UnitsManagerImp::Instance()->GetLocaleId(), 0x040Cul);
    EXPECT_FALSE(UnitsManagerImp::Instance()->FindTranslator("NvUICore")->IsLoaded());

    // A real folder is refused here and the stored path stays empty, which is why setting an empty
    // path afterwards counts as unchanged and succeeds.
    EXPECT_FALSE(manager->SetTranslatorFilesPath(L"/some/folder"));
    EXPECT_EQ(manager->GetTranslatorFilesPath(nullptr, 0), 0);
    EXPECT_TRUE(manager->SetTranslatorFilesPath(L"")); // unchanged: nothing to do
}

TEST_F(WithoutApplication, ResolveTranslatorFileFindsNothing)
{
    MessageCapture capture;
    EXPECT_EQ(LocaleUtil::ResolveTranslatorFile("Probe", "", "de-DE", QString()), QString());
    EXPECT_TRUE(capture.Contains("src/Common/LocaleUtil: debug check failed: qApp != NULL"));
}

TEST_F(WithoutApplication, InitializeCreatesAnApplication)
{
    EXPECT_TRUE(UnitsManager::Initialize());
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // The repeated call returns false although the application is there, so false does not mean
    // that none exists.
    EXPECT_FALSE(UnitsManager::Initialize());
    // Now translators load: German is the user's locale.
    UnitsManager::GetInstance();
    EXPECT_TRUE(UnitsManagerImp::Instance()->FindTranslator("NvUICore")->IsLoaded());
    EXPECT_EQ(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Hallo"));
    // The application outlives the manager.
    UnitsManager::Uninitialize();
    EXPECT_NE(QCoreApplication::instance(), nullptr);
}

TEST_F(WithoutApplication, EnsureApplicationCreatesOne)
{
    EXPECT_TRUE(norvel::platform::core::os::EnsureApplication());
    EXPECT_NE(QCoreApplication::instance(), nullptr);
    // Unlike Initialize, this call returns true again when the application already exists.
    EXPECT_TRUE(norvel::platform::core::os::EnsureApplication());
}

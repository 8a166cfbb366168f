// Shared helpers of the manager tests: fixture paths, an environment and
// manager reset per test, captured diagnostics, and translation shortcuts.
#pragma once

#include "NvUnitsManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace nvtest {

inline QString AppDir()
{
    return QStringLiteral(NV_TEST_APP_DIR);
}

/// A compiled fixture, e.g. Qm("core_de").
inline QString Qm(const char* name)
{
    return QStringLiteral(NV_TEST_QM_DIR) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".qm");
}

/// What the application's translators make of a text of the fixtures.
inline QString AppTranslate(const char* source)
{
    return QCoreApplication::translate("Test", source);
}

/// Copies a compiled fixture into root/relativePath, creating folders.
inline bool PlaceQm(const QString& root, const QString& relativePath, const char* fixture)
{
    const QString destination = root + QLatin1Char('/') + relativePath;
    QDir().mkpath(destination.left(destination.lastIndexOf(QLatin1Char('/'))));
    return QFile::copy(Qm(fixture), destination);
}

/// Collects the diagnostics emitted while it lives.
class MessageCapture {
public:
    MessageCapture() { s_messages.clear(); m_previous = qInstallMessageHandler(&Handler); }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }
    const QStringList& Messages() const { return s_messages; }
    bool Contains(const QString& text) const
    {
        for (const QString& message : s_messages)
            if (message.contains(text))
                return true;
        return false;
    }

private:
    static void Handler(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages << message; }
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

/// Sets the locale variables for one test and restores them afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment()
    {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            m_saved[name] = value ? std::string(value) : std::string("\x01");
        }
    }
    ~LocaleEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value == "\x01")
                ::unsetenv(name.c_str());
            else
                ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
    /// A null value unsets the variable.
    static void Set(const char* name, const char* value)
    {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static void Only(const char* lang)
    {
        Set("LC_ALL", nullptr);
        Set("LC_MESSAGES", nullptr);
        Set("LANG", lang);
    }

private:
    std::map<std::string, std::string> m_saved;
};

/// Every test starts without a manager, with an English user locale, and
/// leaves no manager behind.
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        norvel::platform::core::units::UnitsManager::Uninitialize();
        LocaleEnvironment::Only("en_US.UTF-8");
    }
    void TearDown() override { norvel::platform::core::units::UnitsManager::Uninitialize(); }

    static std::wstring CurrentLocale()
    {
        wchar_t buffer[64] = {};
        norvel::platform::core::units::UnitsManager::GetInstance()->GetCurrentLocale(buffer, 64);
        return buffer;
    }

    LocaleEnvironment m_environment;
};

} // namespace nvtest

/*
 * Translates the tool's messages through Qt, putting off the file search until tr() first needs
 * it; setMessagesLocale() only stores where to look, in state both share.
 */
#include "ToolMessages.h"

#include <NvLocaleUtil.h>

#include <QCoreApplication>
#include <QTranslator>

using norvel::platform::core::locale::LocaleUtil;

namespace nvunits {

namespace {

// The tool is one thread; the translator lives as long as the process.
struct Messages {
    QString locale;
    QString translationsFolder;
    bool set = false;
    bool loaded = false;
};

Messages& messages()
{
    static Messages* const m = new Messages;
    return *m;
}

void load(Messages& m)
{
    // Marked before the search, so a missing or unreadable file is tried once, not again for every
    // message.
    m.loaded = true;
    const QString file =
        LocaleUtil::ResolveTranslatorFile(QStringLiteral("NvCoreUnitsUI"), QStringLiteral("nvunits.qm"), m.locale,
                                          m.translationsFolder);
    if (file.isEmpty())
        return;
    QTranslator* translator = new QTranslator;
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

// Once tr() has run load(), a later call no longer changes the language: loaded stays true.
void setMessagesLocale(const QString& locale, const QString& translationsFolder)
{
    Messages& m = messages();
    m.locale = locale;
    m.translationsFolder = translationsFolder;
    m.set = true;
}

QString tr(const char* text)
{
    Messages& m = messages();
    if (m.set && !m.loaded)
        load(m);
    return QCoreApplication::translate("nvunits", text);
}

} // namespace nvunits

// The tool's own messages in the language of its locale.
#pragma once

#include <QString>

namespace nvunits {

/// Where the messages come from: nvunits.qm of locale, found where the
/// library finds its translations (translationsFolder as --translations
/// gives it, empty for the library's own search). The file is read when the
/// first message is asked for, which a run without an error never does.
void setMessagesLocale(const QString& locale, const QString& translationsFolder);

/// text translated for the tool's locale; text itself where the messages
/// lack it, or before setMessagesLocale.
QString tr(const char* text);

} // namespace nvunits

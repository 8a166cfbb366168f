// Reading the source texts of a Qt translation (.qm) file, so that a caller
// who would otherwise ask a translator for many keys that mostly do not
// exist can ask only for keys that the file holds.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

namespace norvel {
namespace platform {
namespace core {
namespace units {

/// Collects the source text (UTF-8, as translators are asked with) of every
/// message of the translation file at path. True only when the file says
/// everything a look-up could match: each message carries its source text
/// and the file names no other file it depends on. False for a missing,
/// unreadable or malformed file; texts is then unspecified.
bool ReadTranslationSourceTexts(const QString& path, QSet<QByteArray>& texts);

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel

// Qt translation (.qm) files as the library reads them: a whole-file check
// that every part a translator will read lies inside the file and agrees
// with the rest, reading a file into memory only when it passes, and the
// source texts of its messages for callers that ask only for keys a file
// holds. Translators are loaded from the checked bytes, never from the file
// itself: a file is neither trusted nor kept mapped.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <string_view>
#include <vector>

class QTranslator;

namespace norvel::platform::core::units {

/// Largest translation file read: QTranslator takes the length of its data
/// as an int. The library's own files are below 100 KB.
constexpr qint64 kMaxTranslationFileSize = 256 * 1024 * 1024;

/// True when a translator can read every section and message of data
/// without leaving it: the sections are known, single and within bounds,
/// every message record is complete, every entry of the hash table points
/// at the start of a record whose source text (where it has one) hashes to
/// the entry, the context table's chains end inside it, and the plural
/// rules are well formed. A file that names other files it depends on is
/// refused: those would be read unchecked.
/// When sourceTexts is given it receives the UTF-8 source text of every
/// message; everySourceText, when given, tells whether every message
/// carries one (a message without is matched by its hash alone).
bool CheckTranslationData(const QByteArray& data, QSet<QByteArray>* sourceTexts = nullptr,
                          bool* everySourceText = nullptr);

/// Reads the file at path whole, without checking it: false, with bytes
/// empty, for a missing, unreadable or too large file, or one that changed
/// size while it was read. For callers that check the bytes later, before
/// anything reads them.
bool ReadWholeTranslationFile(const QString& path, QByteArray& bytes);

/// Reads the file at path whole and checks it. False, with bytes empty, for
/// a missing, unreadable, too large or damaged file: callers treat such a
/// file as missing.
bool ReadTranslationFile(const QString& path, QByteArray& bytes);

/// Loads the checked file at path into translator from memory. bytes
/// receives the data the translator reads from now on and must outlive its
/// use of them (QTranslator keeps pointers into the data); the data bytes
/// held before are released only once the translator no longer reads them.
/// False, leaving translator and bytes as they were, when the file does not
/// pass the check; false as well, with translator emptied, when the
/// translator refuses checked data.
bool LoadTranslationFile(QTranslator& translator, const QString& path, QByteArray& bytes);

/// Collects the source text (UTF-8, as translators are asked with) of every
/// message of the translation file at path. True only when the file passes
/// the check and says everything a look-up could match: each message
/// carries its source text. False for a missing, unreadable or damaged
/// file; texts is then unspecified.
bool ReadTranslationSourceTexts(const QString& path, QSet<QByteArray>& texts);

/// The same for data already read and checked.
bool ReadTranslationSourceTexts(const QByteArray& data, QSet<QByteArray>& texts);

/// The source texts of the messages of data that passed the check, in file
/// order, as views into data (valid while data is): the one walk of the
/// messages a caller that needs only the keys pays, without checking the
/// rest of the file again. It still reads nothing outside data. True only
/// when every message carries its source text; texts is then complete.
bool ListSourceTexts(const QByteArray& data, std::vector<std::string_view>& texts);

} // namespace norvel::platform::core::units

// Qt translation (.qm) files as the library reads them: a whole-file check
// that every part a translator will read lies inside the file and agrees
// with the rest, reading a file into memory only when it passes, and the
// source texts of its messages for callers that ask only for keys a file
// holds, and what a translator answers for every key of a whole table,
// worked out in one walk. Translators are loaded from the checked bytes,
// never from the file itself: a file is neither trusted nor kept mapped.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <cstddef>
#include <string>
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

/// Continues the hash a translator files a message under and looks it up
/// with (the ELF hash) over text, up to its first zero: a look-up hashes C
/// strings. The top four bits are folded back in and cleared at every unit
/// without a branch, which gives the same value as testing for them first.
/// Units above 0xFF are not bytes of a look-up: callers hash bytes, or the
/// units of a text that is ASCII.
template <typename Unit>
inline void ContinueSourceHash(const Unit* text, std::size_t length, quint32& h)
{
    quint32 v = h;
    const auto step = [&v](quint32 c) {
        v = (v << 4) + c;
        v ^= (v >> 24) & 0xf0u;
        v &= 0x0fffffffu;
    };
    std::size_t i = 0;
    // Four units a round while none of them is the end.
    for (; i + 4 <= length; i += 4) {
        const quint32 c0 = quint32(text[i]);
        const quint32 c1 = quint32(text[i + 1]);
        const quint32 c2 = quint32(text[i + 2]);
        const quint32 c3 = quint32(text[i + 3]);
        if (c0 == 0 || c1 == 0 || c2 == 0 || c3 == 0)
            break;
        step(c0);
        step(c1);
        step(c2);
        step(c3);
    }
    for (; i < length; ++i) {
        const quint32 c = quint32(text[i]);
        if (c == 0)
            break;
        step(c);
    }
    h = v;
}

/// The hash under which a look-up for text without a comment searches.
template <typename Unit>
inline quint32 SourceTextHash(const Unit* text, std::size_t length)
{
    quint32 h = 0;
    ContinueSourceHash(text, length, h);
    return h != 0 ? h : 1;
}

/// One entry of the hash table of a checked file with the message it points
/// at, as a look-up for a source text without a comment, and with a count
/// of -1, meets it. The look-up hashes the source text, tries the entries
/// of that hash in table order and stops at the first message whose source
/// text and context (where the message has them) are the ones asked for and
/// that gives a text.
struct HashedMessage {
    quint32 hash = 0;
    bool hasSource = false;
    bool hasContext = false;
    std::string_view source; // as stored: it may end with one zero byte
    std::string_view context;
    // The message gives a text to a look-up it matches: its comment is
    // empty (or starts with a zero byte), it has a translation and none of
    // its translations has an odd size.
    bool givesText = false;
    const unsigned char* translation = nullptr; // the first one, UTF-16 big-endian
    quint32 translationSize = 0;
};

/// Reads the entries of the hash table of data that passed the check one
/// after another, in table order, each with its message. Not usable for a
/// file with a context table (a look-up must then find its context listed
/// there first) or whose sections cannot be read.
class HashedMessageReader {
public:
    explicit HashedMessageReader(const QByteArray& data);
    bool Usable() const { return m_usable; }
    /// The next entry into message; false at the end, and at a message that
    /// holds a field this reader does not know, after which Failed() is true.
    bool Next(HashedMessage& message);
    bool Failed() const { return m_failed; }

private:
    const unsigned char* m_entry = nullptr; // the next entry of the table
    const unsigned char* m_entriesEnd = nullptr;
    const unsigned char* m_messages = nullptr;
    quint32 m_messagesSize = 0;
    bool m_usable = false;
    bool m_failed = false;
};

/// Hands every entry of the hash table of data that passed the check to
/// onMessage (called with a const HashedMessage&), in table order. False,
/// without a call, for a file the reader cannot use; false, after some
/// calls, for a message that holds a field this reader does not know.
template <typename OnMessage>
bool ForEachHashedMessage(const QByteArray& data, const OnMessage& onMessage)
{
    HashedMessageReader reader(data);
    if (!reader.Usable())
        return false;
    HashedMessage message;
    while (reader.Next(message))
        onMessage(static_cast<const HashedMessage&>(message));
    return !reader.Failed();
}

/// Whether a stored text is the text asked for, as a translator compares
/// them: one zero byte the stored text ends with is not part of it.
bool StoredTextIs(std::string_view stored, std::string_view asked);

/// Whether a stored text is a text of ASCII units, compared as a look-up
/// with those units as its bytes compares them.
bool StoredTextIs(std::string_view stored, const QString& askedAscii);

/// What a translator loaded from a checked file answers for one text asked
/// without a comment and with a count of -1, the form the library asks.
struct TranslationAnswer {
    enum Kind : quint8 {
        eAskTranslator, ///< not worked out: ask the translator
        eNoText,        ///< the translator answers a null string
        eText           ///< the translator answers AnswerText (which may be empty)
    };
    quint32 at = 0;   // the text's UTF-16 big-endian bytes in the file
    quint32 size = 0; // in bytes
    Kind kind = eAskTranslator;
};

/// The text of an answer of kind eText.
QString AnswerText(const QByteArray& data, const TranslationAnswer& answer);
/// The same text appended to out.
void AppendAnswerText(const QByteArray& data, const TranslationAnswer& answer, std::u16string& out);

/// The answers of data that passed the check for the texts of a whole
/// table at once, in one walk of its hash table beside the table's keys
/// sorted the same way: for each key the first entry of its hash, in table
/// order, whose message matches and gives a text is the one a translator's
/// look-up stops at; a key no entry answers has no text. keys (keyCount of
/// them, each with hash and place) are sorted by hash; textAt(place) is the
/// text at a listed place, ASCII, and contextAt(place) its context (with
/// constData(), up to its first zero byte). One answer per place of the
/// table (count): those not listed, and all of them for a file this reader
/// does not follow (see ForEachHashedMessage), are eAskTranslator.
template <typename Key, typename TextAt, typename ContextAt>
std::vector<TranslationAnswer> AnswerTexts(const QByteArray& data, int count, const Key* keys, int keyCount,
                                           const TextAt& textAt, const ContextAt& contextAt)
{
    std::vector<TranslationAnswer> answers(static_cast<std::size_t>(count));
    for (int k = 0; k < keyCount; ++k)
        answers[keys[k].place].kind = TranslationAnswer::eNoText;
    const char* const base = data.constData();
    int next = 0;
    const bool read = ForEachHashedMessage(data, [&](const HashedMessage& message) {
        while (next < keyCount && keys[next].hash < message.hash)
            ++next;
        if (!message.givesText)
            return;
        for (int k = next; k < keyCount && keys[k].hash == message.hash; ++k) {
            TranslationAnswer& answer = answers[keys[k].place];
            if (answer.kind != TranslationAnswer::eNoText)
                continue; // an earlier entry answers it
            if (message.hasSource && !StoredTextIs(message.source, textAt(keys[k].place)))
                continue;
            if (message.hasContext) {
                const auto& context = contextAt(keys[k].place);
                if (!StoredTextIs(message.context, std::string_view(context.constData())))
                    continue;
            }
            answer.at = quint32(reinterpret_cast<const char*>(message.translation) - base);
            answer.size = message.translationSize;
            answer.kind = TranslationAnswer::eText;
        }
    });
    if (!read)
        answers.assign(static_cast<std::size_t>(count), TranslationAnswer());
    return answers;
}

/// The source texts of the messages of data that passed the check, in file
/// order, as views into data (valid while data is): the one walk of the
/// messages a caller that needs only the keys pays, without checking the
/// rest of the file again. It still reads nothing outside data. True only
/// when every message carries its source text; texts is then complete.
bool ListSourceTexts(const QByteArray& data, std::vector<std::string_view>& texts);

} // namespace norvel::platform::core::units

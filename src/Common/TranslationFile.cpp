// The .qm layout checked here: a 16-byte magic number, then sections of a
// tag byte and a big-endian 32-bit length. The messages section is a run of
// records of tagged fields, each record closed by an end tag; the hash
// section is a sorted table of (hash of source text and comment, offset of
// the record in the messages section) pairs that a translator searches and
// then follows without further checks. Anything this reader does not know
// makes it refuse the file rather than guess.
#include "Common/TranslationFile.h"

#include <QFile>
#include <QtEndian>
#include <QTranslator>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace norvel::platform::core::units {

namespace {

const unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                  0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
const int kSectionHeaderSize = 5; // tag and length
const int kHashEntrySize = 8;     // hash and offset
const int kRecordStepShift = 6;   // records indexed by 64-byte steps of the messages

enum Section : unsigned char {
    eSectionContexts = 0x2f,
    eSectionHashes = 0x42,
    eSectionMessages = 0x69,
    eSectionNumerusRules = 0x88,
    eSectionDependencies = 0x96,
    eSectionLanguage = 0xa7
};

enum Field : unsigned char {
    eFieldEnd = 1,
    eFieldTranslation = 3,
    eFieldObsolete1 = 5,
    eFieldSourceText = 6,
    eFieldContext = 7,
    eFieldComment = 8
};

// Plural rules: operator bytes with operands, joined by the three joiners.
enum NumerusRule : unsigned char {
    eRuleEqual = 0x01,
    eRuleLess = 0x02,
    eRuleLessOrEqual = 0x03,
    eRuleBetween = 0x04,
    eRuleOperatorMask = 0x07,
    eRuleModifierMask = 0x78, // not, modulo 10, modulo 100, leading 1000
    eRuleAnd = 0xfd,
    eRuleOr = 0xfe,
    eRuleNewRule = 0xff
};

struct Span {
    const unsigned char* begin = nullptr;
    quint32 size = 0;
    bool present = false;
};

quint32 Read32(const unsigned char* p)
{
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint16 Read16(const unsigned char* p)
{
    return quint16((p[0] << 8) | p[1]);
}

// The hash translators file a message under and look it up with: the ELF
// hash of its source text and then its comment, each up to its first zero
// byte (a look-up hashes C strings), never 0.
void ContinueHash(const unsigned char* p, quint32 length, quint32& h)
{
    ContinueSourceHash(p, length, h);
}

// One message record as the check found it.
struct Record {
    quint32 offset = 0;
    quint32 hash = 0; // 0: the record has no source text
};

// The record Qt's release tool writes for a message without plural forms:
// its translation, comment, source text and context, then the end tag.
// Nearly every record of a file has this form, and one of it is read with
// a check per field of its tag and length instead of the general reading's
// steps; any other record is read field by field. A record read this way
// is the one the general reading finds, field for field.
struct UsualRecord {
    enum Part { eTranslation, eComment, eSource, eContext, ePartCount };
    const unsigned char* text[ePartCount];
    quint32 length[ePartCount];
    const unsigned char* next; // after the end tag
};

bool ReadUsualRecord(const unsigned char* p, const unsigned char* end, UsualRecord& record)
{
    static constexpr unsigned char kTags[UsualRecord::ePartCount] = {eFieldTranslation, eFieldComment,
                                                                     eFieldSourceText, eFieldContext};
    constexpr quint64 kHeader = 1 + 4; // tag and length
    const quint64 size = quint64(end - p);
    // A field's length is checked by the next field's header, which must
    // start inside the bytes; at cannot wrap, as four lengths of 32 bits and
    // their headers fit 64 bits.
    quint64 at = 0;
    for (int part = 0; part < UsualRecord::ePartCount; ++part) {
        if (at + kHeader > size || p[at] != kTags[part])
            return false;
        const quint32 length = Read32(p + at + 1);
        record.text[part] = p + at + kHeader;
        record.length[part] = length;
        at += kHeader + length;
    }
    if (at >= size || p[at] != eFieldEnd)
        return false;
    record.next = p + at + 1;
    return true;
}

// Walks the message records, each a run of tagged fields closed by an end
// tag, and hands each complete record to onRecord (its offset, source text
// and comment, null where it has none); false at the first record that is
// incomplete or holds a field this reader does not know, or when onRecord
// answers false.
// Reads one record at p field by field up to and past its end tag, with
// its source text and comment (null where it has none); false when it is
// incomplete or holds a field this reader does not know.
bool ReadRecordFields(const unsigned char*& p, const unsigned char* end, const unsigned char*& source,
                      quint32& sourceLength, const unsigned char*& comment, quint32& commentLength)
{
    for (;;) {
        if (p >= end)
            return false; // a record without its end
        const unsigned char field = *p++;
        if (field == eFieldEnd)
            return true;
        if (end - p < 4)
            return false;
        const quint32 length = Read32(p);
        p += 4;
        switch (field) {
        case eFieldObsolete1:
            continue; // a 32-bit value, already passed
        case eFieldTranslation:
        case eFieldSourceText:
        case eFieldContext:
        case eFieldComment:
            break;
        default:
            return false;
        }
        if (length > quint32(end - p))
            return false;
        if (field == eFieldSourceText) {
            source = p;
            sourceLength = length;
        } else if (field == eFieldComment) {
            comment = p;
            commentLength = length;
        }
        p += length;
    }
}

template <typename OnRecord>
bool WalkMessages(const Span& messages, OnRecord onRecord)
{
    const unsigned char* const begin = messages.begin;
    const unsigned char* const end = begin + messages.size;
    const unsigned char* p = begin;
    while (p < end) {
        const quint32 offset = quint32(p - begin);
        const unsigned char* source = nullptr;
        quint32 sourceLength = 0;
        const unsigned char* comment = nullptr;
        quint32 commentLength = 0;
        UsualRecord usual;
        if (ReadUsualRecord(p, end, usual)) {
            p = usual.next;
            source = usual.text[UsualRecord::eSource];
            sourceLength = usual.length[UsualRecord::eSource];
            comment = usual.text[UsualRecord::eComment];
            commentLength = usual.length[UsualRecord::eComment];
        } else if (!ReadRecordFields(p, end, source, sourceLength, comment, commentLength)) {
            return false;
        }
        if (!onRecord(offset, source, sourceLength, comment, commentLength))
            return false;
    }
    return true;
}

bool CheckMessages(const Span& messages, QSet<QByteArray>* texts, bool& everySourceText,
                   std::vector<Record>& records)
{
    everySourceText = true;
    return WalkMessages(messages, [&](quint32 offset, const unsigned char* source, quint32 sourceLength,
                                      const unsigned char* comment, quint32 commentLength) {
        Record record;
        record.offset = offset;
        if (source) {
            if (texts)
                texts->insert(QByteArray(reinterpret_cast<const char*>(source), int(sourceLength)));
            quint32 h = 0;
            ContinueHash(source, sourceLength, h);
            if (comment && commentLength != 0)
                ContinueHash(comment, commentLength, h);
            record.hash = h != 0 ? h : 1;
        } else {
            everySourceText = false;
        }
        records.push_back(record);
        return true;
    });
}

// A translator binary-searches the table and then follows each offset of
// the matching entries straight into the messages: every offset must be
// the start of a record, and the table sorted.
bool CheckHashes(const Span& hashes, const Span& messages, const std::vector<Record>& records)
{
    if (hashes.size % kHashEntrySize != 0)
        return false;
    if (hashes.size > 0 && !messages.present)
        return false;
    // The entries come in hash order, so their offsets jump about: each is
    // found from the first record at or after its step of the messages, a
    // record or two away, instead of by a search of all records.
    const quint32 steps = (messages.size >> kRecordStepShift) + 1;
    // Every step is written below: no zeros first.
    const std::unique_ptr<quint32[]> firstAtStep(new quint32[steps]);
    const quint32 count = quint32(records.size());
    quint32 r = 0;
    for (quint32 s = 0; s < steps; ++s) {
        while (r < count && records[r].offset < (s << kRecordStepShift))
            ++r;
        firstAtStep[s] = r;
    }
    quint32 previous = 0;
    for (quint32 i = 0; i < hashes.size; i += kHashEntrySize) {
        const quint32 hash = Read32(hashes.begin + i);
        const quint32 offset = Read32(hashes.begin + i + 4);
        if (hash < previous)
            return false;
        previous = hash;
        if (offset >= messages.size)
            return false; // every record starts inside the messages
        quint32 at = firstAtStep[offset >> kRecordStepShift];
        while (at < count && records[at].offset < offset)
            ++at;
        if (at == count || records[at].offset != offset)
            return false;
        if (records[at].hash != 0 && records[at].hash != hash)
            return false;
    }
    return true;
}

// A look-up hashes its context into the bucket table, then walks the
// bucket's run of length-prefixed names to a zero length.
bool CheckContexts(const Span& contexts)
{
    const unsigned char* const p = contexts.begin;
    const quint32 size = contexts.size;
    if (size < 2)
        return false;
    const quint32 buckets = Read16(p);
    if (buckets == 0)
        return false; // a look-up divides by the count
    const quint32 poolStart = 2 + 2 * buckets;
    if (poolStart > size)
        return false;
    for (quint32 b = 0; b < buckets; ++b) {
        const quint32 offset = Read16(p + 2 + 2 * b);
        if (offset == 0)
            continue; // an empty bucket
        quint32 at = poolStart + 2 * offset;
        for (;;) {
            if (at >= size)
                return false;
            const quint32 length = p[at++];
            if (length == 0)
                break;
            if (length > size - at)
                return false;
            at += length;
        }
    }
    return true;
}

bool CheckNumerusRules(const Span& rules)
{
    const unsigned char* const p = rules.begin;
    const quint32 size = rules.size;
    quint32 at = 0;
    while (at < size) {
        const unsigned char code = p[at++];
        if (code & ~(eRuleOperatorMask | eRuleModifierMask))
            return false;
        const unsigned char op = code & eRuleOperatorMask;
        const quint32 operands = op == eRuleBetween ? 2 : 1;
        if (op < eRuleEqual || op > eRuleBetween || size - at < operands)
            return false;
        at += operands;
        if (at == size)
            return true;
        const unsigned char joiner = p[at++];
        if ((joiner != eRuleAnd && joiner != eRuleOr && joiner != eRuleNewRule) || at == size)
            return false;
    }
    return true; // no rules at all
}

struct Sections {
    Span contexts, hashes, messages, rules, language;
};

// The sections of data, each known, single and within bounds.
bool ReadSections(const QByteArray& data, Sections& sections)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data.constData());
    const unsigned char* const end = p + data.size();
    if (data.size() < int(sizeof kMagic) || std::memcmp(p, kMagic, sizeof kMagic) != 0)
        return false;
    p += sizeof kMagic;
    while (p < end) {
        if (end - p < kSectionHeaderSize)
            return false;
        const unsigned char tag = *p;
        const quint32 length = Read32(p + 1);
        p += kSectionHeaderSize;
        // A translator stops reading sections at an empty one.
        if (length == 0 || length > quint32(end - p))
            return false;
        Span* span = nullptr;
        switch (tag) {
        case eSectionContexts: span = &sections.contexts; break;
        case eSectionHashes: span = &sections.hashes; break;
        case eSectionMessages: span = &sections.messages; break;
        case eSectionNumerusRules: span = &sections.rules; break;
        case eSectionLanguage: span = &sections.language; break;
        default:
            return false; // dependencies, or a section this reader does not know
        }
        if (span->present)
            return false; // a translator would use the last one
        span->begin = p;
        span->size = length;
        span->present = true;
        p += length;
    }
    return true;
}

} // namespace

bool CheckTranslationData(const QByteArray& data, QSet<QByteArray>* sourceTexts, bool* everySourceText)
{
    Sections sections;
    if (!ReadSections(data, sections))
        return false;
    const Span& contexts = sections.contexts;
    const Span& hashes = sections.hashes;
    const Span& messages = sections.messages;
    const Span& rules = sections.rules;

    std::vector<Record> records;
    // A file has about one message per hash entry.
    records.reserve(std::min(hashes.size / kHashEntrySize, messages.size));
    bool every = true;
    if (messages.present && !CheckMessages(messages, sourceTexts, every, records))
        return false;
    if (hashes.present && !CheckHashes(hashes, messages, records))
        return false;
    if (contexts.present && !CheckContexts(contexts))
        return false;
    if (rules.present && !CheckNumerusRules(rules))
        return false;
    if (everySourceText)
        *everySourceText = every && messages.present;
    return true;
}

bool ReadWholeTranslationFile(const QString& path, QByteArray& bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size > kMaxTranslationFileSize)
        return false;
    // Exactly the file's size: read(size) gives a buffer with room to grow,
    // most of a second copy of the file, held for as long as the file is.
    QByteArray data(qsizetype(size), Qt::Uninitialized);
    // A file that changed size while it was read is read again next time.
    if (file.read(data.data(), size) != size || !file.atEnd())
        return false;
    bytes = std::move(data);
    return true;
}

bool ReadTranslationFile(const QString& path, QByteArray& bytes)
{
    if (!ReadWholeTranslationFile(path, bytes))
        return false;
    if (!CheckTranslationData(bytes)) {
        bytes.clear();
        return false;
    }
    return true;
}

bool LoadTranslationFile(QTranslator& translator, const QString& path, QByteArray& bytes)
{
    QByteArray data;
    if (!ReadTranslationFile(path, data))
        return false;
    // The translator drops the old data before it reads the new, so the old
    // bytes may go now; the new ones are kept even when it refuses them, in
    // case it kept a pointer into them.
    const bool loaded = translator.load(reinterpret_cast<const uchar*>(data.constData()), data.size());
    bytes = std::move(data);
    return loaded;
}

bool StoredTextIs(std::string_view stored, std::string_view asked)
{
    if (!stored.empty() && stored.back() == '\0')
        stored.remove_suffix(1);
    return stored == asked;
}

bool StoredTextIs(std::string_view stored, const QString& askedAscii)
{
    if (!stored.empty() && stored.back() == '\0')
        stored.remove_suffix(1);
    if (stored.size() != std::size_t(askedAscii.size()))
        return false;
    const QChar* asked = askedAscii.constData();
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (static_cast<unsigned char>(stored[i]) != asked[i].unicode())
            return false;
    }
    return true;
}

QString AnswerText(const QByteArray& data, const TranslationAnswer& answer)
{
    // An empty translation is an answer too: the translator stops there.
    const int units = int(answer.size / 2);
    QString text(units, Qt::Uninitialized);
    if (units > 0 && quint64(answer.at) + answer.size <= quint64(data.size()))
        qFromBigEndian<quint16>(data.constData() + answer.at, units, text.data());
    return text;
}

void AppendAnswerText(const QByteArray& data, const TranslationAnswer& answer, std::u16string& out)
{
    const std::size_t units = answer.size / 2;
    const std::size_t start = out.size();
    // Zeros where the answer would lie outside data, which a checked file's
    // answers never do.
    out.resize(start + units, u'\0');
    if (units > 0 && quint64(answer.at) + answer.size <= quint64(data.size()))
        qFromBigEndian<quint16>(data.constData() + answer.at, qsizetype(units), &out[start]);
}

namespace {

// A translation field of a message as a look-up meets it: the first one is
// the text, unless one is of odd size where that gives no text.
void AddTranslation(const unsigned char* text, quint32 length, HashedMessage& message, bool& oddTranslation)
{
#if QT_VERSION_MAJOR >= 6
    // A translator of Qt 6 gives no text for a message with a translation of
    // odd size; one of Qt 5 reads the whole units of the first translation,
    // whatever its size.
    if (length & 1) {
        oddTranslation = true;
        return;
    }
#else
    Q_UNUSED(oddTranslation);
#endif
    if (!message.translation) {
        message.translation = text;
        message.translationSize = length & ~quint32(1);
    }
}

// Asked without a comment, a look-up passes an empty one and one that
// starts with a zero byte.
bool CommentAllows(const unsigned char* text, quint32 length)
{
    return length == 0 || text[0] == 0;
}

} // namespace

HashedMessageReader::HashedMessageReader(const QByteArray& data)
{
    Sections sections;
    if (!ReadSections(data, sections) || sections.contexts.present)
        return;
    const Span& hashes = sections.hashes;
    const Span& messages = sections.messages;
    if (!hashes.present) {
        m_usable = true; // no entries
        return;
    }
    if (!messages.present || hashes.size % kHashEntrySize != 0)
        return;
    m_entry = hashes.begin;
    m_entriesEnd = hashes.begin + hashes.size;
    m_messages = messages.begin;
    m_messagesSize = messages.size;
    m_usable = true;
}

bool HashedMessageReader::Next(HashedMessage& message)
{
    if (m_failed || m_entry == m_entriesEnd)
        return false;
    const auto fail = [this] {
        m_failed = true;
        return false;
    };
    message = HashedMessage();
    message.hash = Read32(m_entry);
    const quint32 offset = Read32(m_entry + 4);
    m_entry += kHashEntrySize;
    if (offset >= m_messagesSize)
        return fail();
    const unsigned char* const end = m_messages + m_messagesSize;
    const unsigned char* p = m_messages + offset;
    bool commentAllows = true;
    bool oddTranslation = false;
    UsualRecord usual;
    if (ReadUsualRecord(p, end, usual)) {
        const auto text = [&usual](UsualRecord::Part part) {
            return std::string_view(reinterpret_cast<const char*>(usual.text[part]), usual.length[part]);
        };
        AddTranslation(usual.text[UsualRecord::eTranslation], usual.length[UsualRecord::eTranslation], message,
                       oddTranslation);
        commentAllows = CommentAllows(usual.text[UsualRecord::eComment], usual.length[UsualRecord::eComment]);
        message.hasSource = true;
        message.source = text(UsualRecord::eSource);
        message.hasContext = true;
        message.context = text(UsualRecord::eContext);
        message.givesText = commentAllows && !oddTranslation && message.translation;
        return true;
    }
    for (;;) {
        if (p >= end)
            return fail();
        const unsigned char field = *p++;
        if (field == eFieldEnd)
            break;
        if (end - p < 4)
            return fail();
        if (field == eFieldObsolete1) {
            p += 4;
            continue;
        }
        const quint32 length = Read32(p);
        p += 4;
        if (length > quint32(end - p))
            return fail();
        const std::string_view text(reinterpret_cast<const char*>(p), length);
        switch (field) {
        case eFieldTranslation:
            AddTranslation(p, length, message, oddTranslation);
            break;
        case eFieldSourceText:
            if (message.hasSource)
                return fail(); // a look-up would have to match both
            message.hasSource = true;
            message.source = text;
            break;
        case eFieldContext:
            if (message.hasContext)
                return fail();
            message.hasContext = true;
            message.context = text;
            break;
        case eFieldComment:
            commentAllows = commentAllows && CommentAllows(p, length);
            break;
        default:
            return fail();
        }
        p += length;
    }
    message.givesText = commentAllows && !oddTranslation && message.translation;
    return true;
}

bool ListSourceTexts(const QByteArray& data, std::vector<std::string_view>& texts)
{
    texts.clear();
    Sections sections;
    if (!ReadSections(data, sections) || !sections.messages.present)
        return false;
    return WalkMessages(sections.messages, [&](quint32, const unsigned char* source, quint32 sourceLength,
                                               const unsigned char*, quint32) {
        if (!source)
            return false;
        texts.emplace_back(reinterpret_cast<const char*>(source), sourceLength);
        return true;
    });
}

bool ReadTranslationSourceTexts(const QByteArray& data, QSet<QByteArray>& texts)
{
    bool every = false;
    return CheckTranslationData(data, &texts, &every) && every;
}

bool ReadTranslationSourceTexts(const QString& path, QSet<QByteArray>& texts)
{
    QByteArray data;
    return ReadTranslationFile(path, data) && ReadTranslationSourceTexts(data, texts);
}

} // namespace norvel::platform::core::units

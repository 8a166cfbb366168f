// The whole-file check of translation files against small files that are
// whole but for one fault each, every fault one that would send a
// translator outside the file (or divide by zero) on a look-up; the files
// that pass are read by a real translator from memory.
#include "Common/TranslationFile.h"
#include "TranslationFileBuilder.h"

#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>

using namespace norvel::platform::core::units;
using nvtest::TranslationFile;

namespace {

// Puts the high byte of each UTF-16 unit first, the order in which translation files store text:
// "ä" (U+00E4) becomes 00 E4, so "Länge" takes ten bytes, with no terminator.
QByteArray Utf16(const QString& text)
{
    QByteArray b;
    for (const QChar c : text)
        b += char(c.unicode() >> 8), b += char(c.unicode() & 0xFF);
    return b;
}

// High byte first here too: Word(200) gives 00 C8.
QByteArray Word(quint16 n)
{
    return QByteArray(1, char(n >> 8)) + QByteArray(1, char(n & 0xFF));
}

// Two messages of context "Context", the hash table sorted as translators
// search it, one context bucket with the context's name in it.
struct Parts {
    QByteArray length = TranslationFile::Message("Length", Utf16(QStringLiteral("Länge")));
    QByteArray mass = TranslationFile::Message("Mass", Utf16(QStringLiteral("Masse")));
    // Members are initialised in the order they are declared, so length and mass must stay above
    // this line.
    QByteArray messages = length + mass;
    QByteArray hashes;
    // Bytes 0-1 give the number of buckets, bytes 2-3 the bucket's entry and bytes 4 onwards the
    // name pool. An entry counts in two-byte steps from the pool's start, so 1 leads to byte 4 + 2
    // = 6, where the length 7 and the name stand, with a zero byte ending the run. The filler word
    // at bytes 4-5 is needed because entry 0 means an empty bucket.
    QByteArray contexts = Word(1) + Word(1) + Word(0) + QByteArray(1, 7) + "Context" + QByteArray(1, 0);
    QByteArray rules = QByteArray("\x01\x01", 2); // one: n == 1

    Parts()
    {
        const quint32 hLength = TranslationFile::Hash("Length");
        const quint32 hMass = TranslationFile::Hash("Mass");
        const QByteArray eLength = TranslationFile::HashEntry(hLength, 0);
        // An entry pairs a hash with the record's offset in the messages section. Mass follows
        // Length there, so its offset is the size of the Length record.
        const QByteArray eMass = TranslationFile::HashEntry(hMass, quint32(length.size()));
        // Look-ups search the table by hash, so the smaller hash has to come first, whichever text
        // it belongs to.
        hashes = hLength < hMass ? eLength + eMass : eMass + eLength;
    }
    // Serialises the members as they stand at the call. Hashes and offsets are not worked out
    // again, so a change to messages alone leaves the table describing the old records.
    QByteArray File() const
    {
        return TranslationFile()
            .Section(TranslationFile::eContexts, contexts)
            .Section(TranslationFile::eHashes, hashes)
            .Section(TranslationFile::eMessages, messages)
            .Section(TranslationFile::eNumerusRules, rules)
            .Section(TranslationFile::eLanguage, "de_DE")
            .Bytes();
    }
};

struct CheckCase {
    const char* name;
    QByteArray bytes;
    bool valid;
};

// Starts from fresh Parts on each call, so faults do not add up across cases. It takes a plain
// function pointer, which means the lambdas passed in cannot capture anything.
Parts With(void (*change)(Parts&))
{
    Parts p;
    change(p);
    return p;
}

TEST(TranslationFileCheck, PassesWholeFilesAndRefusesEachFault)
{
    const Parts whole;
    const QByteArray wholeFile = whole.File();
    // Byte 0 is the field's tag, and the four bytes after it hold the length.
    const int messageLengthAt = 1; // the source text's length, in the first record
    // Most faults are made on the parts before the file is put together, the others on finished
    // bytes. An appended section is built as a file of its own and loses its first 16 bytes, the
    // magic, through mid(16). Hash entries are eight bytes, hash then offset: replace(4, 4, ...)
    // changes the first entry's offset, swapping mid(8) and left(8) reverses the two entries, and
    // chop(2) leaves 14 bytes, which is no whole number of entries.
    const CheckCase cases[] = {
        {"whole", wholeFile, true},
        {"plural rules between and joined",
         With([](Parts& p) { p.rules = QByteArray("\x04\x02\x04\xfd\x19\x01\xff\x01\x01", 9); }).File(), true},
        {"no contexts section",
         TranslationFile().Section(TranslationFile::eHashes, whole.hashes)
             .Section(TranslationFile::eMessages, whole.messages).Bytes(), true},

        {"empty", QByteArray(), false},
        {"wrong magic", QByteArray(wholeFile).replace(0, 1, "\x3d"), false},
        {"cut inside the header", wholeFile.left(10), false},
        {"cut inside a section", wholeFile.left(wholeFile.size() - 2), false},
        {"bytes after the last section", wholeFile + "abc", false},
        {"a section twice", wholeFile + TranslationFile().Section(TranslationFile::eMessages, whole.messages)
                                          .Bytes().mid(16), false},
        {"an empty section", TranslationFile().Section(TranslationFile::eLanguage, QByteArray())
                                 .Section(TranslationFile::eMessages, whole.messages).Bytes(), false},
        {"depends on another file", TranslationFile().Section(TranslationFile::eMessages, whole.messages)
                                        .Section(TranslationFile::eDependencies, "other").Bytes(), false},
        {"a message field longer than its section",
         With([](Parts& p) { p.messages.replace(messageLengthAt, 4, TranslationFile::Length(0x7fffffff)); }).File(),
         false},
        {"a message without its end", With([](Parts& p) { p.messages.chop(1); }).File(), false},
        {"a message field of unknown kind", With([](Parts& p) { p.messages[0] = 0x0b; }).File(), false},
        {"hash table of a broken size", With([](Parts& p) { p.hashes.chop(2); }).File(), false},
        {"hash table without messages",
         TranslationFile().Section(TranslationFile::eHashes, whole.hashes).Bytes(), false},
        {"hash table out of order", With([](Parts& p) { p.hashes = p.hashes.mid(8) + p.hashes.left(8); }).File(),
         false},
        {"hash entry pointing inside a record",
         With([](Parts& p) { p.hashes.replace(4, 4, TranslationFile::Length(3)); }).File(), false},
        {"hash entry pointing past the messages",
         With([](Parts& p) { p.hashes.replace(4, 4, TranslationFile::Length(0x10000)); }).File(), false},
        {"hash entry of another text",
         With([](Parts& p) {
             // The first entry holds the smaller hash. Adding one leaves it no greater than the
             // second, so the table does not fall out of ascending order and the mismatch with the
             // record's text is what gets tested.
             const quint32 first = std::min(TranslationFile::Hash("Length"), TranslationFile::Hash("Mass"));
             p.hashes.replace(0, 4, TranslationFile::Length(first + 1));
         }).File(),
         false},
        {"no context buckets", With([](Parts& p) { p.contexts = Word(0) + Word(0); }).File(), false},
        {"context bucket past the section",
         With([](Parts& p) { p.contexts.replace(2, 2, Word(200)); }).File(), false},
        {"context name past the section", With([](Parts& p) { p.contexts[6] = char(60); }).File(), false},
        {"context run without its end", With([](Parts& p) { p.contexts.chop(1); }).File(), false},
        {"plural rule without its operand", With([](Parts& p) { p.rules = QByteArray(1, 0x01); }).File(), false},
        {"plural rule of unknown kind", With([](Parts& p) { p.rules = QByteArray("\x07\x01", 2); }).File(), false},
        {"plural rules ending in a joiner",
         With([](Parts& p) { p.rules = QByteArray("\x01\x01\xfe", 3); }).File(), false},
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(CheckTranslationData(c.bytes), c.valid) << c.name;
        // A refused file must not reach the translator, whose look-ups could read outside it.
        if (!c.valid)
            continue;
        QTranslator translator;
        // QTranslator does not copy data loaded from memory, so the bytes in cases have to outlive
        // the translator.
        ASSERT_TRUE(translator.load(reinterpret_cast<const uchar*>(c.bytes.constData()), c.bytes.size())) << c.name;
        EXPECT_EQ(translator.translate("Context", "Length"), QStringLiteral("Länge")) << c.name;
        EXPECT_EQ(translator.translate("Context", "Mass"), QStringLiteral("Masse")) << c.name;
        // With a single bucket every context name lands in it, so "Other" has to be turned away by
        // comparing names. In the file without a contexts section, the records themselves have to
        // rule it out.
        EXPECT_EQ(translator.translate("Other", "Mass"), QString()) << c.name;
    }
}

// A message as Qt's release tool writes one: translation, comment, source
// text, context, end. The check and the walk read such records in one
// piece; damage at any of their fields must be refused as anywhere else.
QByteArray ReleaseOrderMessage(const QByteArray& source, const QByteArray& translation,
                               const QByteArray& comment = QByteArray())
{
    // The comment field is written even when empty, which keeps the field numbers for
    // WithFieldLength fixed: 0 translation, 1 comment, 2 source text, 3 context. The Mass record
    // is 15 + 5 + 9 + 12 bytes and the end tag, 42 in all.
    return TranslationFile::Field(3, translation) + TranslationFile::Field(8, comment)
        + TranslationFile::Field(6, source) + TranslationFile::Field(7, "Context") + QByteArray(1, 1);
}

// The record with the length of its field-th field (0 for the first) set.
QByteArray WithFieldLength(QByteArray record, int field, quint32 length)
{
    int at = 0;
    // A field takes a tag byte, four length bytes and its content. For field 2 of the Mass record,
    // at goes 0, 15, 20. The quint8 casts stop bytes from 0x80 up being sign-extended.
    for (int k = 0; k < field; ++k)
        at += 5 + int(quint8(record[at + 1]) << 24 | quint8(record[at + 2]) << 16 | quint8(record[at + 3]) << 8
                      | quint8(record[at + 4]));
    // Overwrites the length and leaves the content alone, so the record keeps its size while its
    // field claims another.
    return record.replace(at + 1, 4, TranslationFile::Length(length));
}

// Two messages, the messages section last: a length reaching past the last
// record reaches past the file. The last one is filed under the hash of
// lastKey, its source text and comment.
QByteArray ReleaseOrderFile(const QByteArray& last, const QByteArray& lastKey)
{
    const QByteArray first = ReleaseOrderMessage("Length", Utf16(QStringLiteral("Länge")));
    const QByteArray eFirst = TranslationFile::HashEntry(TranslationFile::Hash("Length"), 0);
    const QByteArray eLast = TranslationFile::HashEntry(TranslationFile::Hash(lastKey), quint32(first.size()));
    // Depends on lastKey, so the order is decided for each file and the table stays sorted.
    const bool firstBefore = TranslationFile::Hash("Length") < TranslationFile::Hash(lastKey);
    return TranslationFile()
        .Section(TranslationFile::eHashes, firstBefore ? eFirst + eLast : eLast + eFirst)
        .Section(TranslationFile::eMessages, first + last)
        .Bytes();
}

TEST(TranslationFileCheck, RecordsInTheReleaseToolsOrderAreCheckedAndReadAsAnyOther)
{
    const QByteArray mass = ReleaseOrderMessage("Mass", Utf16(QStringLiteral("Masse")));
    const int past = 0x100; // beyond the rest of any of these files
    struct ReleaseCase {
        const char* name;
        QByteArray last;
        bool valid;
        // Whether looking up "Mass" without a comment finds the text; a valid file may still say
        // no.
        bool massGivesText;
        QByteArray key = "Mass"; // as the last message is filed
    };
    // A text is filed under source and comment run together, hence "Massa comment". A comment
    // starting with a zero byte reads as an empty C string, so that message stays under "Mass". In
    // the 42-byte record the context's content fills bytes 34 to 40 and the end tag is byte 41, so
    // length 8 swallows the tag. Length 0xffffffff would wrap round in 32-bit sums. The last cut
    // keeps 31 bytes: the context's tag and one of its four length bytes.
    const ReleaseCase cases[] = {
        {"whole", mass, true, true},
        {"with a comment", ReleaseOrderMessage("Mass", Utf16(QStringLiteral("Masse")), "a comment"), true, false,
         "Massa comment"},
        {"with a comment starting with a zero byte",
         ReleaseOrderMessage("Mass", Utf16(QStringLiteral("Masse")), QByteArray("\0x", 2)), true, true},
        {"translation longer than the file", WithFieldLength(mass, 0, past), false, false},
        {"comment longer than the file", WithFieldLength(mass, 1, past), false, false},
        {"source text longer than the file", WithFieldLength(mass, 2, past), false, false},
        {"context longer than the file", WithFieldLength(mass, 3, past), false, false},
        {"context reaching the end tag", WithFieldLength(mass, 3, 8), false, false},
        {"context of the largest length", WithFieldLength(mass, 3, 0xffffffffu), false, false},
        {"without its end", mass.left(mass.size() - 1), false, false},
        {"ending in a field of unknown kind", mass.left(mass.size() - 1) + QByteArray(1, 0x0b), false, false},
        {"cut inside the context's header", mass.left(mass.size() - 1 - 7 - 3), false, false},
    };
    for (const ReleaseCase& c : cases) {
        const QByteArray file = ReleaseOrderFile(c.last, c.key);
        ASSERT_EQ(CheckTranslationData(file), c.valid) << c.name;
        if (!c.valid)
            continue;
        QTranslator translator;
        ASSERT_TRUE(translator.load(reinterpret_cast<const uchar*>(file.constData()), file.size())) << c.name;
        EXPECT_EQ(translator.translate("Context", "Length"), QStringLiteral("Länge")) << c.name;
        // A text that is not found comes back as a null string, which is how the commented message
        // must answer here.
        EXPECT_EQ(translator.translate("Context", "Mass").isNull(), !c.massGivesText) << c.name;
        int seen = 0;
        // The walk must agree with the translator on the same bytes. Messages are told apart by
        // source text, so the test does not depend on the order of visits.
        EXPECT_TRUE(ForEachHashedMessage(file, [&](const HashedMessage& m) {
            ++seen;
            EXPECT_TRUE(m.hasSource && m.hasContext) << c.name;
            EXPECT_EQ(m.context, "Context") << c.name;
            const bool isMass = m.source == "Mass";
            EXPECT_TRUE(isMass || m.source == "Length") << c.name;
            EXPECT_EQ(m.givesText, isMass ? c.massGivesText : true) << c.name;
            const QByteArray text = Utf16(isMass ? QStringLiteral("Masse") : QStringLiteral("Länge"));
            // Inside the lambda a failed ASSERT leaves just this call, before the pointer is read
            // below.
            ASSERT_NE(m.translation, nullptr) << c.name;
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(m.translation), int(m.translationSize)), text) << c.name;
        })) << c.name;
        // Without this count, a walk that visited nothing and returned true would pass.
        EXPECT_EQ(seen, 2) << c.name;
    }
}

} // namespace

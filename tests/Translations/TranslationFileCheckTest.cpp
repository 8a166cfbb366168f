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

QByteArray Utf16(const QString& text)
{
    QByteArray b;
    for (const QChar c : text)
        b += char(c.unicode() >> 8), b += char(c.unicode() & 0xFF);
    return b;
}

QByteArray Word(quint16 n)
{
    return QByteArray(1, char(n >> 8)) + QByteArray(1, char(n & 0xFF));
}

// Two messages of context "Context", the hash table sorted as translators
// search it, one context bucket with the context's name in it.
struct Parts {
    QByteArray length = TranslationFile::Message("Length", Utf16(QStringLiteral("Länge")));
    QByteArray mass = TranslationFile::Message("Mass", Utf16(QStringLiteral("Masse")));
    QByteArray messages = length + mass;
    QByteArray hashes;
    QByteArray contexts = Word(1) + Word(1) + Word(0) + QByteArray(1, 7) + "Context" + QByteArray(1, 0);
    QByteArray rules = QByteArray("\x01\x01", 2); // one: n == 1

    Parts()
    {
        const quint32 hLength = TranslationFile::Hash("Length");
        const quint32 hMass = TranslationFile::Hash("Mass");
        const QByteArray eLength = TranslationFile::HashEntry(hLength, 0);
        const QByteArray eMass = TranslationFile::HashEntry(hMass, quint32(length.size()));
        hashes = hLength < hMass ? eLength + eMass : eMass + eLength;
    }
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
    const int messageLengthAt = 1; // the source text's length, in the first record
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
        if (!c.valid)
            continue;
        QTranslator translator;
        ASSERT_TRUE(translator.load(reinterpret_cast<const uchar*>(c.bytes.constData()), c.bytes.size())) << c.name;
        EXPECT_EQ(translator.translate("Context", "Length"), QStringLiteral("Länge")) << c.name;
        EXPECT_EQ(translator.translate("Context", "Mass"), QStringLiteral("Masse")) << c.name;
        EXPECT_EQ(translator.translate("Other", "Mass"), QString()) << c.name;
    }
}

} // namespace

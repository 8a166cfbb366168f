// The .qm layout read here: a 16-byte magic number, then sections of a tag
// byte and a big-endian 32-bit length. The messages section is a run of
// records of tagged fields, each record closed by an end tag. Anything this
// reader does not know makes it give up rather than guess.
#include "Units/TranslationFileScan.h"

#include <QFile>

#include <cstring>

namespace norvel {
namespace platform {
namespace core {
namespace units {

namespace {

const unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                  0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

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

bool Read32(const unsigned char* p, const unsigned char* end, quint32& value)
{
    if (end - p < 4)
        return false;
    value = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
    return true;
}

bool ReadMessages(const unsigned char* p, const unsigned char* end, QSet<QByteArray>& texts)
{
    bool hasSource = false;
    bool open = false;
    while (p < end) {
        const unsigned char field = *p++;
        if (field == eFieldEnd) {
            if (!hasSource)
                return false; // matched by its hash alone: any key might hit it
            hasSource = false;
            open = false;
            continue;
        }
        open = true;
        quint32 length = 0;
        if (!Read32(p, end, length))
            return false;
        p += 4;
        switch (field) {
        case eFieldObsolete1:
            continue; // a 32-bit value, already passed
        case eFieldTranslation:
        case eFieldSourceText:
        case eFieldContext:
        case eFieldComment:
            if (length > quint32(end - p))
                return false;
            if (field == eFieldSourceText) {
                texts.insert(QByteArray(reinterpret_cast<const char*>(p), int(length)));
                hasSource = true;
            }
            p += length;
            continue;
        default:
            return false;
        }
    }
    return !open;
}

} // namespace

bool ReadTranslationSourceTexts(const QString& path, QSet<QByteArray>& texts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data.constData());
    const unsigned char* end = p + data.size();
    if (data.size() < int(sizeof kMagic) || std::memcmp(p, kMagic, sizeof kMagic) != 0)
        return false;
    p += sizeof kMagic;
    bool sawMessages = false;
    while (p < end) {
        const unsigned char section = *p++;
        quint32 length = 0;
        if (!Read32(p, end, length))
            return false;
        p += 4;
        if (length > quint32(end - p))
            return false;
        switch (section) {
        case eSectionMessages:
            if (!ReadMessages(p, p + length, texts))
                return false;
            sawMessages = true;
            break;
        case eSectionContexts:
        case eSectionHashes:
        case eSectionNumerusRules:
        case eSectionLanguage:
            break;
        default:
            return false; // dependencies, or a section this reader does not know
        }
        p += length;
    }
    return sawMessages;
}

} // namespace units
} // namespace core
} // namespace platform
} // namespace norvel

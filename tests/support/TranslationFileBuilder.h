// Small translation (.qm) files built byte by byte for tests: the magic
// number, then sections of a tag and a big-endian length; messages are
// tagged fields closed by an end tag; the hash table pairs each message's
// hash with its offset in the messages section.
#pragma once

#include <QByteArray>
#include <QVector>

namespace nvtest {

class TranslationFile {
public:
    enum Tag : unsigned char { eContexts = 0x2f, eHashes = 0x42, eMessages = 0x69, eNumerusRules = 0x88,
                      eDependencies = 0x96, eLanguage = 0xa7 };

    TranslationFile()
    {
        const unsigned char magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                         0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
        m_bytes.append(reinterpret_cast<const char*>(magic), 16);
    }
    static QByteArray Field(char tag, const QByteArray& text)
    {
        return QByteArray(1, tag) + Length(text.size()) + text;
    }
    static QByteArray Message(const QByteArray& source, const QByteArray& translation,
                              const QByteArray& context = "Context")
    {
        QByteArray m;
        if (!source.isNull())
            m += Field(6, source);
        m += Field(7, context);
        m += Field(3, translation);
        return m + QByteArray(1, 1);
    }
    /// The hash a translator files a source text under (ELF hash, never 0).
    static quint32 Hash(const QByteArray& text)
    {
        quint32 h = 0;
        for (const char c : text) {
            h = (h << 4) + static_cast<unsigned char>(c);
            const quint32 g = h & 0xf0000000u;
            if (g != 0)
                h ^= g >> 24;
            h &= ~g;
        }
        return h ? h : 1;
    }
    static QByteArray HashEntry(quint32 hash, quint32 offset) { return Length(hash) + Length(offset); }
    TranslationFile& Section(unsigned char tag, const QByteArray& body)
    {
        m_bytes += QByteArray(1, static_cast<char>(tag)) + Length(body.size()) + body;
        return *this;
    }
    QByteArray Bytes() const { return m_bytes; }

    static QByteArray Length(quint32 n)
    {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<char>((n >> (8 * (3 - i))) & 0xFF);
        return b;
    }

private:
    QByteArray m_bytes;
};

} // namespace nvtest

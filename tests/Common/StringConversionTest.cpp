// Conversions between QString and wide-character buffers: one UTF-16 code
// unit per element, capacities that count the terminator.
#include "NvStringUtil.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using norvel::platform::core::units::StringUtil;

namespace {

// The filler is neither zero nor a character of the texts used below, so an element still holding
// it was not written.
const wchar_t kFill = L'#';

// Text() reads up to the first zero, so it may be called only after a terminator was written
// within the 16 elements. Untouched buffers are checked element by element instead.
struct Buffer {
    wchar_t data[16];
    Buffer() { std::fill(std::begin(data), std::end(data), kFill); }
    std::wstring Text() const { return std::wstring(data); }
};

QStringList g_messages;
// Qt takes a plain function pointer as message handler, so the messages have to be collected in a
// variable outside the function.
void Capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_messages << message;
}

} // namespace

TEST(QStringToWchar, CapacityRules)
{
    struct Case {
        int capacity;
        int result;
        const wchar_t* written; // null: nothing written
    };
    // The result counts the units written without the terminator: capacity 5 leaves room for 4
    // units, "en-U", and capacity 1 for the terminator alone. Capacity 0 writes nothing, and a
    // negative capacity means no limit, so the caller must know that the buffer is large enough.
    const Case cases[] = {
        {6, 5, L"en-US"}, {7, 5, L"en-US"}, {-1, 5, L"en-US"}, {-7, 5, L"en-US"}, {5, 4, L"en-U"},
        {2, 1, L"e"},     {1, 0, L""},      {0, 0, nullptr},
    };
    for (const Case& c : cases) {
        Buffer buffer;
        EXPECT_EQ(StringUtil::QStringToWchar(QStringLiteral("en-US"), buffer.data, c.capacity), c.result)
            << "capacity " << c.capacity;
        if (c.written) {
            EXPECT_EQ(buffer.Text(), c.written) << "capacity " << c.capacity;
            // For result 5 the terminator is at index 5 and index 6 must still be filler. This
            // holds for capacity 7 and for no limit too, so the rest of the buffer is not padded
            // with zeros.
            EXPECT_EQ(buffer.data[c.result + 1], kFill) << "wrote past the terminator, capacity " << c.capacity;
        } else {
            EXPECT_EQ(buffer.data[0], kFill) << "capacity " << c.capacity;
        }
    }
}

// The capacity is ignored when there is no destination, even when it is 0 or too small. The length
// leaves out the terminator, so a caller allocating from it must add one element.
TEST(QStringToWchar, NullDestinationReportsTheLength)
{
    for (int capacity : {-1, 0, 1, 3, 100}) {
        EXPECT_EQ(StringUtil::QStringToWchar(QStringLiteral("en-US"), nullptr, capacity), 5);
        EXPECT_EQ(StringUtil::QStringToWchar(QString(), nullptr, capacity), 0);
    }
}

TEST(QStringToWchar, EmptySourceWritesOnlyATerminator)
{
    for (int capacity : {-1, 1, 5}) {
        Buffer buffer;
        EXPECT_EQ(StringUtil::QStringToWchar(QString(), buffer.data, capacity), 0);
        EXPECT_EQ(buffer.data[0], L'\0');
        EXPECT_EQ(buffer.data[1], kFill);
    }
    // With capacity 0 not even the terminator fits, so the buffer is left unterminated although
    // the result is the same 0 as above.
    Buffer untouched;
    EXPECT_EQ(StringUtil::QStringToWchar(QString(""), untouched.data, 0), 0);
    EXPECT_EQ(untouched.data[0], kFill);
}

TEST(QStringToWchar, WritesCodeUnitsAndMayCutASurrogatePair)
{
    // "a" U+1F600 "b": four code units.
    const QString text = QString::fromUtf8("a\xF0\x9F\x98\x80" "b");
    ASSERT_EQ(text.size(), 4);
    Buffer whole;
    EXPECT_EQ(StringUtil::QStringToWchar(text, whole.data, -1), 4);
    EXPECT_EQ(whole.Text(), (std::wstring{L'a', wchar_t(0xD83D), wchar_t(0xDE00), L'b'}));

    Buffer cut;
    // Capacity 3 leaves two units, "a" and the high surrogate 0xD83D. The copy does not step back
    // to a whole character, so a truncated result can end in half a pair.
    EXPECT_EQ(StringUtil::QStringToWchar(text, cut.data, 3), 2);
    EXPECT_EQ(cut.Text(), (std::wstring{L'a', wchar_t(0xD83D)}));

    // Characters beyond Latin-1 and embedded zeros are plain units.
    const QString mixed = QString(QChar(0x20AC)) + QChar(0) + QChar(0xFFFF);
    // Text() would stop at the embedded zero, so the elements are compared one at a time. The
    // result of 3 counts that zero as a unit like the others.
    Buffer units;
    EXPECT_EQ(StringUtil::QStringToWchar(mixed, units.data, 10), 3);
    EXPECT_EQ(units.data[0], wchar_t(0x20AC));
    EXPECT_EQ(units.data[1], L'\0');
    EXPECT_EQ(units.data[2], wchar_t(0xFFFF));
    EXPECT_EQ(units.data[3], L'\0');
}

// The pointer comes back even for capacity 0, when nothing is written, so the return value cannot
// tell a caller that the text was cut.
TEST(QStringToWchar2, ReturnsTheDestination)
{
    for (int capacity : {-1, 0, 1, 3, 6}) {
        Buffer buffer;
        EXPECT_EQ(StringUtil::QStringToWchar2(QStringLiteral("en-US"), buffer.data, capacity), buffer.data);
    }
    Buffer cut;
    StringUtil::QStringToWchar2(QStringLiteral("en-US"), cut.data, 3);
    EXPECT_EQ(cut.Text(), L"en");
}

TEST(QStringToWchar2, NullDestinationIsADebugCheck)
{
    // The list is shared at file level, so it is emptied first for the count of one message to be
    // meaningful.
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&Capture);
    EXPECT_EQ(StringUtil::QStringToWchar2(QStringLiteral("en-US"), nullptr, 6), nullptr);
    // The previous handler goes back before the ASSERT, which leaves the test on failure and would
    // otherwise keep Capture installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_EQ(g_messages.size(), 1);
    EXPECT_EQ(g_messages.first(), QStringLiteral("src/Common/StringUtil: debug check failed: dest != NULL"));
}

TEST(WcharToQString, ReadsUpToTheTerminator)
{
    struct Case {
        std::wstring input;
        QString expected;
    };
    // The inputs go in as bare pointers, so {a, 0, b} ends at the zero. Entries above 0xFFFF need
    // a 32-bit wchar_t; 0x1F600 in one element becomes two QString units. 0x110000 lies just past
    // the last code point and turns into one U+FFFD, after which reading goes on.
    const Case cases[] = {
        {L"en-US", QStringLiteral("en-US")},
        {L"", QString()},
        {std::wstring{L'a', L'\0', L'b'}, QStringLiteral("a")},
        {std::wstring{wchar_t(0x20AC), wchar_t(0xFFFD)}, QString(QChar(0x20AC)) + QChar(0xFFFD)},
        // a pair of surrogate units is one character
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, QString::fromUtf8("\xF0\x9F\x98\x80")},
        // so is an element that holds the whole code point
        {std::wstring{L'x', wchar_t(0x1F600)}, QString::fromUtf8("x\xF0\x9F\x98\x80")},
        {std::wstring{wchar_t(0x10FFFF)}, QString::fromUcs4(std::u32string{0x10FFFF}.c_str(), 1)},
        // lone surrogates are kept as the units they are
        {std::wstring{wchar_t(0xDC00), L'a', wchar_t(0xD800)}, QString(QChar(0xDC00)) + QChar('a') + QChar(0xD800)},
        // no code point at all
        {std::wstring{wchar_t(0x110000), L'a'}, QString(QChar(0xFFFD)) + QChar('a')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::WcharToQString(c.input.c_str()), c.expected);
    EXPECT_EQ(StringUtil::WcharToQString(nullptr), QString());
    EXPECT_TRUE(StringUtil::WcharToQString(nullptr).isEmpty());
}

TEST(WcharToQString, ExplicitLength)
{
    // The array has no terminator at its end. Length 4 therefore relies on the count alone and
    // keeps the embedded zero, while -1 falls back to searching for the zero and stops at index 2.
    const wchar_t text[] = {L'a', L'b', L'\0', L'c'};
    EXPECT_EQ(StringUtil::WcharToQString(text, 2), QStringLiteral("ab"));
    EXPECT_EQ(StringUtil::WcharToQString(text, 4), QString::fromUtf16(u"ab\0c", 4));
    EXPECT_EQ(StringUtil::WcharToQString(text, 0), QString());
    EXPECT_EQ(StringUtil::WcharToQString(text, -1), QStringLiteral("ab"));
    EXPECT_EQ(StringUtil::WcharToQString(nullptr, 3), QString());
}

TEST(StringConversions, RoundTripKeepsEveryCodeUnit)
{
    QString text;
    // The units include two surrogate pairs side by side and the noncharacter 0xFFFE. Zero is left
    // out because the way back reads up to the terminator and would end there.
    for (ushort u : {ushort('A'), ushort(0x00E9), ushort(0x4E2D), ushort(0xD83D), ushort(0xDE00), ushort(0xDBFF),
                     ushort(0xDFFF), ushort(0xFFFE)})
        text.append(QChar(u));
    wchar_t buffer[16];
    ASSERT_EQ(StringUtil::QStringToWchar(text, buffer, 16), text.size());
    EXPECT_EQ(StringUtil::WcharToQString(buffer), text);
}

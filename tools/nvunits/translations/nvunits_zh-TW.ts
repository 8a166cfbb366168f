<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>無法讀取「%1」：未知的詞「%2」</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>「%1」不是%2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>「%1」是%2，而不是%3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>無法讀取「%1」：數字「%2」格式錯誤</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>無法讀取「%1」：「%2」缺少運算元</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>無法讀取「%1」：「%2」沒有與之配對的括號</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>無法讀取「%1」：文字在完整之前就結束了</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>無法讀取「%1」：沒有可讀取的內容</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>無法將「%1」讀取為%2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>小數點符號和千分位符號必須不同（兩者都是「%1」）</translation>
    </message>
</context>
</TS>

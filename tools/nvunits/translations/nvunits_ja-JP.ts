<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>「%1」を読み取れません：不明な語「%2」</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>「%1」は%2ではありません</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>「%1」は%2であり、%3ではありません</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>「%1」を読み取れません：数値「%2」の形式が正しくありません</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>「%1」を読み取れません：「%2」の被演算子がありません</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>「%1」を読み取れません：「%2」に対応する括弧がありません</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>「%1」を読み取れません：テキストが途中で終わっています</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>「%1」を読み取れません：読み取る内容がありません</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>「%1」を%2として読み取れません</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>小数点記号と桁区切り記号は異なる必要があります（どちらも「%1」です）</translation>
    </message>
</context>
</TS>

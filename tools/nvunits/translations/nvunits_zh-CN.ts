<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>无法读取“%1”：未知的词“%2”</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>“%1”不是%2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>“%1”是%2，而不是%3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>无法读取“%1”：数字“%2”格式错误</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>无法读取“%1”：“%2”缺少操作数</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>无法读取“%1”：“%2”没有与之配对的括号</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>无法读取“%1”：文本在完整之前就结束了</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>无法读取“%1”：没有可读取的内容</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>无法将“%1”读取为%2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>小数分隔符和千位分隔符必须不同（两者都是“%1”）</translation>
    </message>
</context>
</TS>

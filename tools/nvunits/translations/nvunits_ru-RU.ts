<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>не удаётся прочитать «%1»: неизвестное слово «%2»</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>«%1» не относится к типу %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>«%1» относится к типу %2, а не к типу %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>не удаётся прочитать «%1»: неверно записанное число «%2»</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>не удаётся прочитать «%1»: для «%2» не хватает операнда</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>не удаётся прочитать «%1»: у «%2» нет парной скобки</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>не удаётся прочитать «%1»: текст обрывается, не дойдя до конца выражения</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>не удаётся прочитать «%1»: читать нечего</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>не удаётся прочитать «%1» как значение типа %2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>десятичный разделитель и разделитель групп разрядов должны различаться (оба — «%1»)</translation>
    </message>
</context>
</TS>

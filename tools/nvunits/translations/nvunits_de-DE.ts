<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>„%1“ ist nicht lesbar: unbekanntes Wort „%2“</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>„%1“ ist nicht vom Typ %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>„%1“ ist vom Typ %2, nicht vom Typ %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>„%1“ ist nicht lesbar: fehlerhafte Zahl „%2“</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>„%1“ ist nicht lesbar: „%2“ fehlt ein Operand</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>„%1“ ist nicht lesbar: „%2“ ohne Gegenstück</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>„%1“ ist nicht lesbar: der Text endet, bevor er vollständig ist</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>„%1“ ist nicht lesbar: es gibt nichts zu lesen</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>„%1“ ist nicht als %2 lesbar</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>Dezimal- und Tausendertrennzeichen müssen sich unterscheiden (beide sind „%1“)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>cannot read "%1": unknown word "%2"</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>"%1" is not %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>"%1" is %2, not %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>cannot read "%1": malformed number "%2"</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>cannot read "%1": "%2" lacks what it joins</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>cannot read "%1": "%2" has no partner</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>cannot read "%1": it ends before it is whole</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>cannot read "%1": there is nothing to read</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>cannot read "%1" as %2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>the decimal and group separators must differ (both are "%1")</translation>
    </message>
</context>
</TS>

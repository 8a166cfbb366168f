<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>읽을 수 없는 텍스트 “%1”: 알 수 없는 단어 “%2”</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>“%1”: %2 유형이 아닙니다</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>“%1”: %2 유형이며 %3 유형이 아닙니다</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>읽을 수 없는 텍스트 “%1”: 잘못된 형식의 숫자 “%2”</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>읽을 수 없는 텍스트 “%1”: “%2”에 피연산자가 없습니다</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>읽을 수 없는 텍스트 “%1”: “%2”에 짝이 되는 괄호가 없습니다</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>읽을 수 없는 텍스트 “%1”: 텍스트가 완성되기 전에 끝납니다</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>읽을 수 없는 텍스트 “%1”: 읽을 내용이 없습니다</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>“%1”: %2 유형의 값으로 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>소수점 구분 기호와 자릿수 구분 기호는 서로 달라야 합니다(둘 다 “%1”)</translation>
    </message>
</context>
</TS>

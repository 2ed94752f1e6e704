<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message id="on">
        <source>on</source>
        <translation>on</translation>
    </message>
    <message id="off">
        <source>off</source>
        <translation>off</translation>
    </message>
    <message id="noFiles">
        <source>No files yet</source>
        <translation>No files yet</translation>
    </message>
</context>
</TS>

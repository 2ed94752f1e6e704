<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message id="on">
        <source>on</source>
        <translation>вкл</translation>
    </message>
    <message id="off">
        <source>off</source>
        <translation>выкл</translation>
    </message>
    <message id="noFiles">
        <source>No files yet</source>
        <translation>Файлов пока нет</translation>
    </message>
</context>
</TS>

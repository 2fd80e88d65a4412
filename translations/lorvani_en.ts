<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>WordListImport</name>
    <message numerus="yes">
        <source>%n rows to add</source>
        <translation>
            <numerusform>%n row to add</numerusform>
            <numerusform>%n rows to add</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n with an empty form)</source>
        <translation>
            <numerusform>(%n with an empty form)</numerusform>
            <numerusform>(%n with an empty form)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates to skip</source>
        <translation>
            <numerusform>%n duplicate to skip</numerusform>
            <numerusform>%n duplicates to skip</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bring details their entries lack)</source>
        <translation>
            <numerusform>(%n brings details its entry lacks)</numerusform>
            <numerusform>(%n bring details their entries lack)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows rejected</source>
        <translation>
            <numerusform>%n row rejected</numerusform>
            <numerusform>%n rows rejected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Filled the empty details of %n entries.</source>
        <translation>
            <numerusform>Filled the empty details of %n entry.</numerusform>
            <numerusform>Filled the empty details of %n entries.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fill the empty details of %n entries already in the dictionary</source>
        <translation>
            <numerusform>Fill the empty details of %n entry already in the dictionary</numerusform>
            <numerusform>Fill the empty details of %n entries already in the dictionary</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lessonlists::LessonListsWindow</name>
    <message numerus="yes">
        <source>%n word(s) exported to %1.</source>
        <translation>
            <numerusform>%n word exported to %1.</numerusform>
            <numerusform>%n words exported to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lorvaniDictionary</name>
    <message numerus="yes">
        <source>nothing imported: %n rows rejected; mend them, or give --skip-rejected to import the rest</source>
        <translation>
            <numerusform>nothing imported: %n row rejected; mend it, or give --skip-rejected to import the rest</numerusform>
            <numerusform>nothing imported: %n rows rejected; mend them, or give --skip-rejected to import the rest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>added %n entries from %1; skipped %2 already there</source>
        <translation>
            <numerusform>added %n entry from %1; skipped %2 already there</numerusform>
            <numerusform>added %n entries from %1; skipped %2 already there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>added %n entries from %1; skipped %2 already there and %3 rejected</source>
        <translation>
            <numerusform>added %n entry from %1; skipped %2 already there and %3 rejected</numerusform>
            <numerusform>added %n entries from %1; skipped %2 already there and %3 rejected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the added entries have an empty form</source>
        <translation>
            <numerusform>%n of the added entries has an empty form</numerusform>
            <numerusform>%n of the added entries have an empty form</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>filled empty details of %n entries already there</source>
        <translation>
            <numerusform>filled empty details of %n entry already there</numerusform>
            <numerusform>filled empty details of %n entries already there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries already there lack details the list brings; give --fill-details to fill them</source>
        <translation>
            <numerusform>%n entry already there lacks details the list brings; give --fill-details to fill it</numerusform>
            <numerusform>%n entries already there lack details the list brings; give --fill-details to fill them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tools::DictionaryCheck</name>
    <message numerus="yes">
        <source>%1: %n entries</source>
        <translation>
            <numerusform>%1: %n entry</numerusform>
            <numerusform>%1: %n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n awaiting a citation, listed in %1)</source>
        <translation>
            <numerusform>(%n awaiting a citation, listed in %1)</numerusform>
            <numerusform>(%n awaiting a citation, listed in %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wordlists::RejectionText</name>
    <message numerus="yes">
        <source>%n fields: the header names %1 columns</source>
        <translation>
            <numerusform>%n field: the header names %1 columns</numerusform>
            <numerusform>%n fields: the header names %1 columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields: a row has three (Ngoko, Krama Madya, Krama Inggil)</source>
        <translation>
            <numerusform>%n field: a row has three (Ngoko, Krama Madya, Krama Inggil)</numerusform>
            <numerusform>%n fields: a row has three (Ngoko, Krama Madya, Krama Inggil)</numerusform>
        </translation>
    </message>
</context>
</TS>

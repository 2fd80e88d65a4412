<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="jv" sourcelanguage="en">
<context>
    <name>CountedWords</name>
    <message>
        <source>1 word</source>
        <translation>1 tembung</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 tembung</translation>
    </message>
</context>
<context>
    <name>DetailsPanel</name>
    <message>
        <source>Krama &amp;andhap:</source>
        <translation>Krama &amp;andhap:</translation>
    </message>
    <message>
        <source>&amp;Indonesian:</source>
        <translation>Basa &amp;Indonesia:</translation>
    </message>
    <message>
        <source>E&amp;nglish:</source>
        <translation>Basa I&amp;nggris:</translation>
    </message>
    <message>
        <source>Sour&amp;ce:</source>
        <translation>Sum&amp;ber:</translation>
    </message>
    <message>
        <source>E&amp;xample (Ngoko):</source>
        <translation>&amp;Tuladha (Ngoko):</translation>
    </message>
    <message>
        <source>Example (&amp;Krama):</source>
        <translation>Tuladha (&amp;Krama):</translation>
    </message>
    <message>
        <source>Note (&amp;usage):</source>
        <translation>&amp;Panganggoné:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Bukak</translation>
    </message>
    <message>
        <source>Open the source in the web browser</source>
        <translation>Bukak sumber ing panjlajah wèb</translation>
    </message>
</context>
<context>
    <name>DictionaryCopies</name>
    <message>
        <source>The backup is saved as:
%1</source>
        <translation>Serepan disimpen dadi:
%1</translation>
    </message>
    <message>
        <source>The backup could not be made; the dictionary is unchanged.

(%1)</source>
        <translation>Serepan ora bisa digawé; kamus ora owah.

(%1)</translation>
    </message>
    <message>
        <source>Replace all entries of the dictionary with this backup? The current dictionary is first kept beside it, named with today&apos;s date.

%1</source>
        <translation>Ganti kabèh entri kamus nganggo serepan iki? Kamus saiki disimpen dhisik ing sandhingé kanthi jeneng mawa tanggal dina iki.

%1</translation>
    </message>
    <message>
        <source>The dictionary is restored. The one before is kept as:
%1</source>
        <translation>Kamus wis dibalèkaké. Kamus sadurungé disimpen dadi:
%1</translation>
    </message>
    <message>
        <source>The dictionary is restored as:
%1</source>
        <translation>Kamus wis dibalèkaké dadi:
%1</translation>
    </message>
    <message>
        <source>This backup could not be restored; the dictionary is unchanged.

(%1)</source>
        <translation>Serepan iki ora bisa dibalèkaké; kamus ora owah.

(%1)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Balèkaké</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Gawé serepan</translation>
    </message>
</context>
<context>
    <name>DictionaryFailure</name>
    <message>
        <source>Another program is holding the dictionary, so Lorvani could not read or write it. Wait until that program is done with it (or close it), then try again.</source>
        <translation>Program liya lagi nyekel kamus, mula Lorvani ora bisa maca utawa nulisi. Entènana nganti program kuwi rampung nganggo (utawa tutupen), banjur jajal manèh.</translation>
    </message>
    <message>
        <source>The dictionary&apos;s table was changed by another program (a column, a trigger or a view was added, or the table was removed), so Lorvani cannot read or write it safely any more. The dictionary is read-only now: restore a backup (File &gt; Restore…), or mend the file and start Lorvani again.</source>
        <translation>Tabel kamus diowahi program liya (ana kolom, trigger utawa view sing ditambahaké, utawa tabelé dibusak), mula Lorvani ora bisa maca utawa nulisi kanthi aman manèh. Saiki kamus mung kena diwaca: balèkaké serepan (Berkas &gt; Balèkaké…), utawa dandani berkasé banjur bukak Lorvani manèh.</translation>
    </message>
    <message>
        <source>The dictionary file was cut short or spoiled while Lorvani had it open. The dictionary is read-only now: restore a backup (File &gt; Restore…), or start Lorvani again.</source>
        <translation>Berkas kamus kepethel utawa rusak nalika lagi dibukak Lorvani. Saiki kamus mung kena diwaca: balèkaké serepan (Berkas &gt; Balèkaké…), utawa bukak Lorvani manèh.</translation>
    </message>
    <message>
        <source>The disk (or the network the dictionary is on) refused to read or write the dictionary. Check the disk or the connection, then try again.</source>
        <translation>Disk (utawa jaringan panggonané kamus) ora gelem maca utawa nulis kamus. Priksanen disk utawa sambungané, banjur jajal manèh.</translation>
    </message>
    <message>
        <source>The command could not be finished. Try again; if it fails again, restart Lorvani.</source>
        <translation>Préntah ora bisa dirampungaké. Jajal manèh; yèn gagal manèh, bukak manèh Lorvani.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the fields keep what you typed.</source>
        <translation>Ora ana sing diowahi, lan isiné kolom tetep kaya sing ditulis.</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Balèkaké…</translation>
    </message>
    <message>
        <source>The dictionary file was replaced by another program (or copied over) while Lorvani had it open. Lorvani now opens the new file and lists its words; what could be undone belonged to the old file and is cleared. The command was not carried out: check the list, then do it again.</source>
        <translation>Berkas kamus diganti program liya (utawa ditumpuki salinan) nalika lagi dibukak Lorvani. Saiki Lorvani mbukak berkas anyar kuwi lan nampilaké tembung-tembungé; sing mau bisa dibatalaké kagungané berkas lawas lan dikosongaké. Préntah ora dilakoni: priksanen dhaptaré, banjur baleni.</translation>
    </message>
    <message>
        <source>The dictionary file was removed or renamed while Lorvani had it open. The list still shows what was read, but nothing can be saved: put the file back (or restore a backup with File &gt; Restore…), then try again.</source>
        <translation>Berkas kamus dibusak utawa diganti jenengé nalika lagi dibukak Lorvani. Dhaptar isih nampilaké sing wis diwaca, nanging ora ana sing bisa disimpen: balèkaké berkasé (utawa balèkaké serepan liwat Berkas &gt; Balèkaké…), banjur jajal manèh.</translation>
    </message>
    <message>
        <source>The dictionary file was replaced: the list shows the new file; Undo starts afresh.</source>
        <translation>Berkas kamus wis diganti: dhaptar nampilaké berkas anyar; Batalaké diwiwiti saka wiwitan.</translation>
    </message>
    <message>
        <source>Waiting for another program to let go of the dictionary…</source>
        <translation>Ngentèni program liya ngeculaké kamus…</translation>
    </message>
    <message>
        <source>Read-only: the dictionary changed under Lorvani</source>
        <translation>Mung kena diwaca: kamus diowahi saka njaba Lorvani</translation>
    </message>
</context>
<context>
    <name>EditingQuestions</name>
    <message>
        <source>The new entry has not been saved.</source>
        <translation>Entri anyar durung disimpen.</translation>
    </message>
    <message>
        <source>Your changes to “%1” have not been saved.</source>
        <translation>Owahan panjenengan ing “%1” durung disimpen.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Arep disimpen saiki?</translation>
    </message>
    <message>
        <source>You have changed “%1”.</source>
        <translation>Panjenengan wis ngowahi “%1”.</translation>
    </message>
    <message>
        <source>Replace the entry with what the fields hold, or add the fields as a new entry?</source>
        <translation>Ganti entri nganggo isiné kolom, utawa tambahaké isiné kolom dadi entri anyar?</translation>
    </message>
    <message>
        <source>&amp;Replace “%1”</source>
        <translation>&amp;Ganti “%1”</translation>
    </message>
    <message>
        <source>&amp;Add as new entry</source>
        <translation>&amp;Tambahaké dadi entri anyar</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Not found — did you mean %1?</source>
        <translation>Ora ketemu — apa maksudé %1?</translation>
    </message>
    <message>
        <source>“%1” is already in the dictionary; nothing was added.</source>
        <translation>“%1” wis ana ing kamus; ora ana sing ditambahaké.</translation>
    </message>
    <message>
        <source>“%1” has been deleted — Ctrl+Z brings it back.</source>
        <translation>“%1” wis dibusak — Ctrl+Z mbalèkaké.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the dictionary.</source>
        <translation>“%1” wis ora ana ing kamus.</translation>
    </message>
    <message>
        <source>Restored. The changes made before can no longer be undone.</source>
        <translation>Wis dibalèkaké. Owahan sadurungé ora bisa dibatalaké manèh.</translation>
    </message>
    <message>
        <source>The dictionary file was changed by another program and read again; the changes made before can no longer be undone.</source>
        <translation>Berkas kamus diowahi program liya lan diwaca manèh; owahan sadurungé ora bisa dibatalaké manèh.</translation>
    </message>
    <message>
        <source>The dictionary file was changed by another program and read again.</source>
        <translation>Berkas kamus diowahi program liya lan diwaca manèh.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the fields keep what you typed.</source>
        <translation>Ora ana sing diowahi, lan isiné kolom tetep kaya sing ditulis.</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Simpen %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Busak %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Anyari %1</translation>
    </message>
    <message>
        <source>Saved: %1 — Ctrl+Z</source>
        <translation>Disimpen: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Now %1 entries: %2</source>
        <translation>Saiki ana %1 entri: %2</translation>
    </message>
    <message>
        <source>Deleted: %1 — Ctrl+Z</source>
        <translation>Dibusak: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Updated: %1 — Ctrl+Z</source>
        <translation>Dianyari: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Undone: %1 — Ctrl+Y</source>
        <translation>Dibatalaké: %1 — Ctrl+Y</translation>
    </message>
    <message>
        <source>Redone: %1 — Ctrl+Z</source>
        <translation>Dibaleni: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Mung kena diwaca</translation>
    </message>
    <message>
        <source>Damaged, read-only</source>
        <translation>Rusak, mung kena diwaca</translation>
    </message>
    <message>
        <source>The dictionary file is read-only. Ask its owner for permission to write to it, then try again.</source>
        <translation>Berkas kamus mung kena diwaca. Jaluka idin nulis marang sing nduwé, banjur jajal manèh.</translation>
    </message>
    <message>
        <source>The dictionary&apos;s folder cannot be written to (Lorvani needs to make a temporary file there). Ask for permission to write to that folder, or copy the Lorvani folder into a folder of your own.</source>
        <translation>Folder kamus ora kena ditulisi (Lorvani butuh nggawé berkas sauntara ing kono). Jaluka idin nulis ing folder kuwi, utawa salinen folder Lorvani menyang folder dhéwé.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, then try again.</source>
        <translation>Disk wis kebak. Kosongna sapérangan panggonan ing disk, banjur jajal manèh.</translation>
    </message>
    <message>
        <source>Another program is using the dictionary. Wait a moment, then try again.</source>
        <translation>Kamus lagi dienggo program liya. Entènana sedhéla, banjur jajal manèh.</translation>
    </message>
    <message>
        <source>%1: this entry was changed elsewhere meanwhile (by another copy of Lorvani?), so nothing was changed.</source>
        <translation>%1: entri iki wis diowahi ing papan liya sauntara kuwi (déning Lorvani liyané?), dadi ora ana sing diowahi.</translation>
    </message>
</context>
<context>
    <name>ListStatus</name>
    <message>
        <source>No word matches</source>
        <translation>Ora ana tembung sing cocog</translation>
    </message>
    <message>
        <source>The dictionary is empty</source>
        <translation>Kamus isih kosong</translation>
    </message>
    <message>
        <source>Not in Ngoko or Krama — found in meanings (%1)</source>
        <translation>Ora ana ing Ngoko lan Krama — ketemu ing tegesé (%1)</translation>
    </message>
    <message>
        <source>Not in Ngoko — found in Krama forms (%1)</source>
        <translation>Ora ana ing Ngoko — ketemu ing tembung Krama (%1)</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 tembung</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 tembung</translation>
    </message>
</context>
<context>
    <name>OldFormatOffer</name>
    <message>
        <source>%1 is a file in the old Jet format (%2). Convert it to the new format? The original file is kept as %3.</source>
        <translation>%1 iku berkas nganggo format Jet lawas (%2). Diowahi dadi format anyar? Berkas asliné disimpen dadi %3.</translation>
    </message>
    <message>
        <source>%1 cannot be converted to the new format; it is left as it was.

%2</source>
        <translation>%1 ora bisa diowahi dadi format anyar; berkas kuwi ditinggal kaya sakawit.

%2</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpen</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Simpen Kabèh</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Bukak</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Iya</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Iya kanggo &amp;Kabèh</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ora</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>O&amp;ra kanggo Kabèh</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Wurungaké</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Jajal Manèh</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Lirwakaké</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buwang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pitulung</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Trapaké</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Balèni Setélan</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Balèkaké Gawan</translation>
    </message>
</context>
<context>
    <name>WordListExport</name>
    <message>
        <source>Export all %1</source>
        <translation>Ekspor kabèh %1</translation>
    </message>
    <message>
        <source>Export the %1 listed for “%2”</source>
        <translation>Ekspor %1 sing kacathet kanggo “%2”</translation>
    </message>
    <message>
        <source>Word list, tab-separated (*.tsv)</source>
        <translation>Dhaptar tembung, dipisah tab (*.tsv)</translation>
    </message>
    <message>
        <source>Spreadsheet, comma-separated (*.csv)</source>
        <translation>Lembar kerja, dipisah koma (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2.
Nothing was exported.</source>
        <translation>%1 ora bisa ditulis: %2.
Ora ana sing diekspor.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>%1 diekspor menyang %2.</translation>
    </message>
</context>
<context>
    <name>WordListImport</name>
    <message>
        <source>Import a word list</source>
        <translation>Impor dhaptar tembung</translation>
    </message>
    <message>
        <source>Import cancelled; nothing was added.</source>
        <translation>Impor dibatalaké; ora ana sing ditambahaké.</translation>
    </message>
    <message>
        <source>Word lists (*.tsv *.csv *.txt)</source>
        <translation>Dhaptar tembung (*.tsv *.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kabèh berkas (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ora bisa diwaca: %2.</translation>
    </message>
    <message>
        <source>Adding %1 from %2…</source>
        <translation>Nambahaké %1 saka %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The dictionary did not take the words, so nothing was added.
%1</source>
        <translation>Kamus ora gelem nampa tembung-tembung kuwi, dadi ora ana sing ditambahaké.
%1</translation>
    </message>
    <message>
        <source>Import failed; nothing was added.</source>
        <translation>Impor gagal; ora ana sing ditambahaké.</translation>
    </message>
    <message>
        <source>Added %1 from %2.</source>
        <translation>%1 ditambahaké saka %2.</translation>
    </message>
    <message numerus="yes">
        <source>Filled the empty details of %n entries.</source>
        <translation>
            <numerusform>Katrangan kosong saka %n entri wis diisi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 ora bisa diimpor: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read as UTF-8: %2</source>
        <translation>%1 ora bisa diwaca minangka UTF-8: %2</translation>
    </message>
    <message>
        <source>Spreadsheets on Windows often save CSV files in Windows-1252 (Western European). Read that way, its first rows are:%1

Read the file as Windows-1252?</source>
        <translation>Lembar kerja ing Windows asring nyimpen berkas CSV nganggo Windows-1252 (Éropah Kulon). Yèn diwaca kaya mangkono, larik-larik kawitané:%1

Waca berkas minangka Windows-1252?</translation>
    </message>
    <message>
        <source>Read as Windows-1252</source>
        <translation>Waca minangka Windows-1252</translation>
    </message>
    <message>
        <source>Rejected, left out:</source>
        <translation>Ditolak, ora dilebokaké:</translation>
    </message>
    <message>
        <source>Already there, skipped:</source>
        <translation>Wis ana, diliwati:</translation>
    </message>
    <message>
        <source>There is nothing new to add.</source>
        <translation>Ora ana sing anyar kanggo ditambahaké.</translation>
    </message>
    <message>
        <source>Nothing new to add.</source>
        <translation>Ora ana sing anyar kanggo ditambahaké.</translation>
    </message>
    <message>
        <source>Add %1 to the dictionary?</source>
        <translation>Tambahaké %1 menyang kamus?</translation>
    </message>
    <message numerus="yes">
        <source>Fill the empty details of %n entries already in the dictionary</source>
        <translation>
            <numerusform>Isèni katrangan kosong saka %n entri sing wis ana ing kamus</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message numerus="yes">
        <source>%n rows to add</source>
        <translation>
            <numerusform>%n larik arep ditambahaké</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n with an empty form)</source>
        <translation>
            <numerusform>(%n nganggo wujud kosong)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates to skip</source>
        <translation>
            <numerusform>%n dobel arep diliwati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bring details their entries lack)</source>
        <translation>
            <numerusform>(%n nggawa katrangan sing durung ana ing entriné)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows rejected</source>
        <translation>
            <numerusform>%n larik ditolak</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>larik %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… lan %n liyané</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (already in the dictionary)</source>
        <translation>%1 (wis ana ing kamus)</translation>
    </message>
    <message>
        <source>%1 (same as line %2)</source>
        <translation>%1 (padha karo larik %2)</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <source>Krama Madya</source>
        <translation>Krama Madya</translation>
    </message>
    <message>
        <source>Krama Inggil</source>
        <translation>Krama Inggil</translation>
    </message>
    <message>
        <source>Ngoko</source>
        <translation>Ngoko</translation>
    </message>
    <message>
        <source>K. Madya</source>
        <translation>K. Madya</translation>
    </message>
    <message>
        <source>K. Inggil</source>
        <translation>K. Inggil</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Basa Indonesia</translation>
    </message>
</context>
<context>
    <name>aksaraview::AksaraWindow</name>
    <message>
        <source>Aksara Jawa</source>
        <translation>Aksara Jawa</translation>
    </message>
    <message>
        <source>Javanese script needs the font %1, which is not installed. Install the package %2 (for example: sudo apt install %2) and open this window again.</source>
        <translation>Aksara Jawa butuh fon %1, sing durung kapasang. Pasangen paket %2 (upamané: sudo apt install %2) banjur bukak jendhéla iki manèh.</translation>
    </message>
    <message>
        <source>Pick a word in the list to see it in Javanese script.</source>
        <translation>Pilihen tembung ing dhaptar supaya katon nganggo aksara Jawa.</translation>
    </message>
    <message>
        <source>Ngoko</source>
        <translation>Ngoko</translation>
    </message>
    <message>
        <source>Krama Madya</source>
        <translation>Krama Madya</translation>
    </message>
    <message>
        <source>Krama Inggil</source>
        <translation>Krama Inggil</translation>
    </message>
    <message>
        <source>Krama Andhap (humble)</source>
        <translation>Krama Andhap (ngasoraké dhiri)</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Tuladha</translation>
    </message>
    <message>
        <source>Example in Krama</source>
        <translation>Tuladha ing Krama</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copy the script of %1</source>
        <translation>Salin aksarané %1</translation>
    </message>
    <message>
        <source>(this form has a letter Javanese script cannot write)</source>
        <translation>(tembung iki ngemot aksara sing ora bisa ditulis nganggo aksara Jawa)</translation>
    </message>
    <message>
        <source>Javanese script cannot write “%1”</source>
        <translation>Aksara Jawa ora bisa nulis “%1”</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Help: F1</source>
        <translation>Pitulung: F1</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Owahi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Tampilan</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Basa</translation>
    </message>
    <message>
        <source>G&amp;o</source>
        <translation>Tu&amp;muju</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pit&amp;ulung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Pira&amp;nti</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Impor…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Ekspor…</translation>
    </message>
    <message>
        <source>&amp;Open dictionary folder</source>
        <translation>B&amp;ukak folder kamus</translation>
    </message>
    <message>
        <source>&amp;Back up…</source>
        <translation>&amp;Gawé serepan…</translation>
    </message>
    <message>
        <source>&amp;Restore…</source>
        <translation>Ba&amp;lèkaké…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Metu</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Batalaké</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ba&amp;leni</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>&amp;Anyari</translation>
    </message>
    <message>
        <source>&amp;Search all levels</source>
        <translation>&amp;Golèk ing kabèh undha-usuk</translation>
    </message>
    <message>
        <source>Search Ngoko, Krama Madya and Krama Inggil</source>
        <translation>Golèk ing Ngoko, Krama Madya lan Krama Inggil</translation>
    </message>
    <message>
        <source>Entry &amp;details</source>
        <translation>Ka&amp;trangan entri</translation>
    </message>
    <message>
        <source>Show the humble form, the meanings, an example, a note and the source below the forms</source>
        <translation>Tampilaké tembung andhap, teges, tuladha, cathetan lan sumber ing ngisoré tembung-tembungé</translation>
    </message>
    <message>
        <source>Aksara &amp;Jawa</source>
        <translation>Aksara &amp;Jawa</translation>
    </message>
    <message>
        <source>Shows the picked word in Javanese script</source>
        <translation>Nampilaké tembung sing dipilih nganggo aksara Jawa</translation>
    </message>
    <message>
        <source>&amp;Sentence helper</source>
        <translation>Pambiyantu &amp;ukara</translation>
    </message>
    <message>
        <source>Turns a Ngoko sentence into Krama and Krama Alus</source>
        <translation>Ngowahi ukara Ngoko dadi Krama lan Krama Alus</translation>
    </message>
    <message>
        <source>Show &amp;all levels</source>
        <translation>Tampilaké &amp;kabèh undha-usuk</translation>
    </message>
    <message>
        <source>Ngoko, Krama Madya and Krama Inggil side by side in the list</source>
        <translation>Ngoko, Krama Madya lan Krama Inggil jèjèr ing dhaptar</translation>
    </message>
    <message>
        <source>&amp;Best matches first</source>
        <translation>Sing &amp;paling cocog dhisik</translation>
    </message>
    <message>
        <source>Lists the word typed first, then the words that begin with it, then the rest</source>
        <translation>Nampilaké tembung sing ditulis dhisik, banjur tembung sing diwiwiti nganggo tembung kuwi, banjur liyané</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Gedhèkaké</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ci&amp;likaké</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Ukuran asli</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Mundur</translation>
    </message>
    <message>
        <source>The word picked before</source>
        <translation>Tembung sing dipilih sadurungé</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ma&amp;ju</translation>
    </message>
    <message>
        <source>The word picked after</source>
        <translation>Tembung sing dipilih sawisé</translation>
    </message>
    <message>
        <source>&amp;Recent words…</source>
        <translation>Tembung pu&amp;ngkasan…</translation>
    </message>
    <message>
        <source>The words picked last</source>
        <translation>Tembung-tembung sing pungkasan dipilih</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Isi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Bab Lorvani</translation>
    </message>
    <message>
        <source>&amp;Lesson lists</source>
        <translation>&amp;Dhaptar piwulang</translation>
    </message>
    <message>
        <source>A&amp;dd to lesson list</source>
        <translation>&amp;Tambahaké menyang dhaptar piwulang</translation>
    </message>
    <message>
        <source>&amp;Print list…</source>
        <translation>&amp;Cithak dhaptar…</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Gladhèn</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>Manut &amp;sistem</translation>
    </message>
    <message>
        <source>Speaks the desktop&apos;s language when it is Indonesian or Javanese, otherwise English</source>
        <translation>Nganggo basané desktop yèn basa Indonesia utawa Jawa, yèn ora basa Inggris</translation>
    </message>
    <message>
        <source>Available once the dictionary has been checked (a moment after the start).</source>
        <translation>Bisa dienggo sawisé kamus rampung dipriksa (sedhéla sawisé diwiwiti).</translation>
    </message>
    <message>
        <source>Pick a word first.</source>
        <translation>Pilihen tembungé dhisik.</translation>
    </message>
    <message>
        <source>The word has been deleted.</source>
        <translation>Tembungé wis dibusak.</translation>
    </message>
    <message>
        <source>This word was changed elsewhere meanwhile; nothing was changed.

Now:
%1
%2
%3</source>
        <translation>Tembung iki wis diowahi ing papan liya sauntara kuwi; ora ana sing diowahi.

Saiki:
%1
%2
%3</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Impor %1</translation>
    </message>
</context>
<context>
    <name>legacy::ConversionError</name>
    <message>
        <source>The new dictionary cannot be written beside %1: %2</source>
        <translation>Kamus anyar ora bisa ditulis ing sandhingé %1: %2</translation>
    </message>
    <message>
        <source>%1 already exists; it is left as it is.</source>
        <translation>%1 wis ana; berkas kuwi ora diowahi.</translation>
    </message>
    <message>
        <source>The new dictionary cannot be named %1.</source>
        <translation>Kamus anyar ora bisa dijenengi %1.</translation>
    </message>
    <message>
        <source>The old dictionary cannot be kept as %1 (%2); nothing was changed.</source>
        <translation>Kamus lawas ora bisa disimpen dadi %1 (%2); ora ana sing diowahi.</translation>
    </message>
    <message>
        <source>The new dictionary cannot take the name %1 (%2); the old one is still there.</source>
        <translation>Kamus anyar ora bisa nganggo jeneng %1 (%2); kamus lawas isih ana.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 rusak: %2.</translation>
    </message>
    <message>
        <source>%1 has no table %2, so it is not a Lorvani dictionary (it has no tables).</source>
        <translation>%1 ora duwé tabel %2, mula dudu kamus Lorvani (berkas kuwi ora duwé tabel).</translation>
    </message>
    <message>
        <source>%1 has no table %2, so it is not a Lorvani dictionary (its tables: %3).</source>
        <translation>%1 ora duwé tabel %2, mula dudu kamus Lorvani (tabelé: %3).</translation>
    </message>
    <message>
        <source>%1: the table %2 has no column %3, so it is not a Lorvani dictionary.</source>
        <translation>%1: tabel %2 ora duwé kolom %3, mula dudu kamus Lorvani.</translation>
    </message>
    <message>
        <source>%1: the table %2 has columns this program does not keep (%3); converting it would lose them.</source>
        <translation>%1: tabel %2 duwé kolom sing ora disimpen program iki (%3); yèn diowahi, kolom kuwi bakal ilang.</translation>
    </message>
    <message>
        <source>%1: the column %2 of the table %3 does not hold whole numbers.</source>
        <translation>%1: kolom %2 ing tabel %3 ora isi angka wutuh.</translation>
    </message>
    <message>
        <source>%1: the column %2 of the table %3 does not hold text.</source>
        <translation>%1: kolom %2 ing tabel %3 ora isi tèks.</translation>
    </message>
    <message>
        <source>%1 is not a Jet database (an old Lorvani dictionary): its first bytes are not those of one.</source>
        <translation>%1 dudu basis data Jet (kamus Lorvani lawas): bita-bita wiwitané dudu bitané basis data Jet.</translation>
    </message>
    <message>
        <source>%1 is damaged or too new: its header names Jet version %2, and only Jet 3 and Jet 4 can be read.</source>
        <translation>%1 rusak utawa kanyaran: sirahé nyebut Jet vèrsi %2, mangka mung Jet 3 lan Jet 4 sing bisa diwaca.</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends in the middle of a page (%2 bytes, not a whole number of %3-byte pages); it was not copied whole.</source>
        <translation>%1 kepotong: berkas kuwi pungkasan ing tengah kaca (%2 bita, dudu kelipatan kaca %3 bita); berkas kuwi ora kesalin wutuh.</translation>
    </message>
    <message>
        <source>%1 is damaged: libmdb cannot open it as a Jet database.</source>
        <translation>%1 rusak: libmdb ora bisa mbukak minangka basis data Jet.</translation>
    </message>
</context>
<context>
    <name>lessonlists::BoxChart</name>
    <message>
        <source>new: %1</source>
        <translation>anyar: %1</translation>
    </message>
    <message>
        <source>box %1: %2</source>
        <translation>kothak %1: %2</translation>
    </message>
    <message>
        <source>new</source>
        <translation>anyar</translation>
    </message>
</context>
<context>
    <name>lessonlists::LessonListsWindow</name>
    <message>
        <source>&amp;Add picked word</source>
        <translation>&amp;Tambahaké tembung sing dipilih</translation>
    </message>
    <message>
        <source>Lesson lists</source>
        <translation>Dhaptar piwulang</translation>
    </message>
    <message>
        <source>Name of the list</source>
        <translation>Jenengé dhaptar</translation>
    </message>
    <message>
        <source>Table of every form</source>
        <translation>Tabel kabèh tembung</translation>
    </message>
    <message>
        <source>Worksheet: %1 left empty</source>
        <translation>Lembar kerja: %1 dikosongaké</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;New list</source>
        <translation>Dhaptar &amp;anyar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ganti jeneng</translation>
    </message>
    <message>
        <source>&amp;Delete list</source>
        <translation>&amp;Busak dhaptar</translation>
    </message>
    <message>
        <source>Re&amp;move word</source>
        <translation>&amp;Wetokaké tembung</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Ekspor…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Impor…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Cithak…</translation>
    </message>
    <message>
        <source>PD&amp;F…</source>
        <translation>PD&amp;F…</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Dhaptar</translation>
    </message>
    <message>
        <source>Words (drag to reorder)</source>
        <translation>Tembung (sèrèd kanggo ngowahi urutan)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Type a name for the list first.</source>
        <translation>Tulisen jenengé dhaptar dhisik.</translation>
    </message>
    <message>
        <source>There is a list named &quot;%1&quot; already.</source>
        <translation>Wis ana dhaptar jenengé &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The dictionary file is damaged, so its lists cannot be changed. Restore it from a backup (File &gt; Restore...).</source>
        <translation>Berkas kamus rusak, dadi dhaptaré ora bisa diowahi. Balèkaké saka serepan (Berkas &gt; Balèkaké...).</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile. It is shown as it is now; nothing was changed.</source>
        <translation>Dhaptar diowahi program liya sauntara kuwi. Dhaptar ditampilaké kaya saiki; ora ana sing diowahi.</translation>
    </message>
    <message>
        <source>New list &apos;%1&apos;</source>
        <translation>Dhaptar anyar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; made. Pick words in the main window and add them with Ctrl+D.</source>
        <translation>Dhaptar &quot;%1&quot; wis digawé. Pilihen tembung ing jendhéla utama lan tambahaké nganggo Ctrl+D.</translation>
    </message>
    <message>
        <source>Choose a list to rename.</source>
        <translation>Pilihen dhaptar sing arep diganti jenengé.</translation>
    </message>
    <message>
        <source>Rename list &apos;%1&apos;</source>
        <translation>Ganti jenengé dhaptar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Choose a list to delete.</source>
        <translation>Pilihen dhaptar sing arep dibusak.</translation>
    </message>
    <message>
        <source>Delete list &apos;%1&apos;</source>
        <translation>Busak dhaptar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; deleted; Undo brings it back.</source>
        <translation>Dhaptar &quot;%1&quot; dibusak; Batalaké mbalèkaké.</translation>
    </message>
    <message>
        <source>Choose or make a list first.</source>
        <translation>Pilihen utawa gawéa dhaptar dhisik.</translation>
    </message>
    <message>
        <source>Pick a word in the main window first.</source>
        <translation>Pilihen tembung ing jendhéla utama dhisik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the list already.</source>
        <translation>&quot;%1&quot; wis ana ing dhaptar.</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos; to list &apos;%2&apos;</source>
        <translation>Tambahaké &apos;%1&apos; menyang dhaptar &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; ditambahaké menyang &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Choose the words to take out of the list.</source>
        <translation>Pilihen tembung sing arep diwetokaké saka dhaptar.</translation>
    </message>
    <message>
        <source>Remove words from list &apos;%1&apos;</source>
        <translation>Wetokaké tembung saka dhaptar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Reorder list &apos;%1&apos;</source>
        <translation>Owahi urutané dhaptar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Choose a list to export.</source>
        <translation>Pilihen dhaptar sing arep diekspor.</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Ekspor dhaptar</translation>
    </message>
    <message>
        <source>Word lists (*.tsv *.csv *.txt)</source>
        <translation>Dhaptar tembung (*.tsv *.csv *.txt)</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2</source>
        <translation>Dhaptar ora bisa ditulis menyang %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) exported to %1.</source>
        <translation>
            <numerusform>%n tembung diekspor menyang %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Impor dhaptar</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 ora bisa diwaca: %2</translation>
    </message>
    <message>
        <source>%1 holds no words.</source>
        <translation>%1 ora ngemot tembung.</translation>
    </message>
    <message>
        <source>Import words for list &apos;%1&apos;</source>
        <translation>Impor tembung kanggo dhaptar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Import list &apos;%1&apos;</source>
        <translation>Impor dhaptar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; imported: %2 word(s), %3 of them new to the dictionary, %4 row(s) rejected.</source>
        <translation>Dhaptar &quot;%1&quot; diimpor: %2 tembung, %3 ing antarané anyar kanggo kamus, %4 larik ditolak.</translation>
    </message>
    <message>
        <source>Choose a list to print.</source>
        <translation>Pilihen dhaptar sing arep dicithak.</translation>
    </message>
    <message>
        <source>Choose a list to save as PDF.</source>
        <translation>Pilihen dhaptar sing arep disimpen dadi PDF.</translation>
    </message>
    <message>
        <source>Save list as PDF</source>
        <translation>Simpen dhaptar dadi PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumèn PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>PDF ora bisa ditulis menyang %1: %2</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Disimpen dadi %1.</translation>
    </message>
</context>
<context>
    <name>lessonlists::PractiseWindow</name>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Priksa</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Tuduhaké</translation>
    </message>
    <message>
        <source>I &amp;knew it</source>
        <translation>Aku &amp;ngerti</translation>
    </message>
    <message>
        <source>&amp;Not yet</source>
        <translation>&amp;Durung</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Gladhèn</translation>
    </message>
    <message>
        <source>Ngoko → Krama Madya</source>
        <translation>Ngoko → Krama Madya</translation>
    </message>
    <message>
        <source>Ngoko → Krama Inggil</source>
        <translation>Ngoko → Krama Inggil</translation>
    </message>
    <message>
        <source>Krama → Ngoko</source>
        <translation>Krama → Ngoko</translation>
    </message>
    <message>
        <source>Meaning → Ngoko</source>
        <translation>Teges → Ngoko</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Tulisen wangsulané banjur pencèt Enter</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Tembung:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Arah:</translation>
    </message>
    <message>
        <source>Words in each box:</source>
        <translation>Tembung ing saben kothak:</translation>
    </message>
    <message>
        <source>The whole dictionary</source>
        <translation>Kamus sakabèhé</translation>
    </message>
    <message>
        <source>No words to practise in this direction.</source>
        <translation>Ora ana tembung kanggo digladhèni ing arah iki.</translation>
    </message>
    <message>
        <source>Done for today: no word is due.</source>
        <translation>Rampung kanggo dina iki: ora ana tembung sing wis tekan wektuné.</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Bener: %1</translation>
    </message>
    <message>
        <source>Nearly: it is %1</source>
        <translation>Mèh: wangsulané %1</translation>
    </message>
    <message>
        <source>Not quite: it is %1</source>
        <translation>Durung pas: wangsulané %1</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1</source>
        <translation>Kemajuané panjenengan ora bisa disimpen: %1</translation>
    </message>
</context>
<context>
    <name>listprint::ListSheet</name>
    <message>
        <source>Ngoko</source>
        <translation>Ngoko</translation>
    </message>
    <message>
        <source>Krama Madya</source>
        <translation>Krama Madya</translation>
    </message>
    <message>
        <source>Krama Inggil</source>
        <translation>Krama Inggil</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Teges</translation>
    </message>
    <message>
        <source>Aksara Jawa</source>
        <translation>Aksara Jawa</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Kaca %1 saka %2</translation>
    </message>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>PDF ora bisa digambar.</translation>
    </message>
</context>
<context>
    <name>lorvaniDictionary</name>
    <message>
        <source>made %1 with %2 entries</source>
        <translation>%1 digawé kanthi %2 entri</translation>
    </message>
    <message>
        <source>%1 is already there; left as it is</source>
        <translation>%1 wis ana; ditinggal kaya sakawit</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>ora bisa nulis %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>ora bisa maca %1</translation>
    </message>
    <message>
        <source>Or, when it is in Windows-1252, give --encoding windows-1252.</source>
        <translation>Utawa, yèn berkas kuwi nganggo Windows-1252, wènèhana --encoding windows-1252.</translation>
    </message>
    <message>
        <source>made %1 with %2 entries from %3</source>
        <translation>%1 digawé kanthi %2 entri saka %3</translation>
    </message>
    <message>
        <source>copied %1 to %2</source>
        <translation>%1 disalin menyang %2</translation>
    </message>
    <message>
        <source>kept the old dictionary as %1</source>
        <translation>kamus lawas disimpen dadi %1</translation>
    </message>
    <message>
        <source>restored %1 from %2</source>
        <translation>%1 dibalèkaké saka %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>ora bisa nulis %1: %2</translation>
    </message>
    <message>
        <source>wrote %1 with %2 words</source>
        <translation>%1 ditulis kanthi %2 tembung</translation>
    </message>
    <message>
        <source>unknown list action &quot;%1&quot;; give show, export or pdf</source>
        <translation>tumindak dhaptar &quot;%1&quot; ora dikenal; wènèhana show, export utawa pdf</translation>
    </message>
    <message>
        <source>list show takes no FILE</source>
        <translation>list show ora nampa FILE</translation>
    </message>
    <message>
        <source>list %1 needs a FILE to write</source>
        <translation>list %1 butuh FILE kanggo ditulis</translation>
    </message>
    <message>
        <source>no list named &quot;%1&quot; in %2</source>
        <translation>ora ana dhaptar jenengé &quot;%1&quot; ing %2</translation>
    </message>
    <message>
        <source>wrote %1 words of &quot;%2&quot; to %3</source>
        <translation>%1 tembung saka &quot;%2&quot; ditulis menyang %3</translation>
    </message>
    <message>
        <source>Makes a new dictionary from a TSV word list, unless DATABASE is already there.</source>
        <translation>Nggawé kamus anyar saka dhaptar tembung TSV, kajaba yèn DATABASE wis ana.</translation>
    </message>
    <message>
        <source>Adds the entries of a TSV or CSV word list to a dictionary, in one go: entries the
dictionary holds already (the same three forms) are skipped; when a row is rejected
nothing is added, unless --skip-rejected is given. --fill-details also fills the empty
details of entries already there from the list. The format follows the extension (.tsv,
.txt, .csv); a file that is not UTF-8 is read only when --encoding names its encoding.</source>
        <translation>Nambahaké entri dhaptar tembung TSV utawa CSV menyang kamus, sapisan rampung: entri
sing wis ana ing kamus (telung tembungé padha) diliwati; yèn ana larik sing ditolak, ora
ana sing ditambahaké, kajaba --skip-rejected diwènèhaké. --fill-details uga ngisèni
katrangan kosong entri sing wis ana saka dhaptar. Formaté manut ekstensi (.tsv, .txt,
.csv); berkas sing dudu UTF-8 mung diwaca yèn --encoding nyebut pengodéané.</translation>
    </message>
    <message>
        <source>Writes every entry of a dictionary, with its details, to a TSV or CSV word list that
import reads back exactly. The format follows the extension (.tsv, .txt, .csv).</source>
        <translation>Nulis kabèh entri kamus, sakatrangané, menyang dhaptar tembung TSV utawa CSV sing
bisa diwaca manèh persis déning import. Formaté manut ekstensi (.tsv, .txt, .csv).</translation>
    </message>
    <message>
        <source>Writes every entry as a TSV word list on standard output.</source>
        <translation>Nulis kabèh entri dadi dhaptar tembung TSV menyang wetonan standar.</translation>
    </message>
    <message>
        <source>Writes every entry as SQL INSERT statements on standard output.</source>
        <translation>Nulis kabèh entri dadi pernyataan SQL INSERT menyang wetonan standar.</translation>
    </message>
    <message>
        <source>Makes a new dictionary from one kept in the old Jet format; OLD is not changed.</source>
        <translation>Nggawé kamus anyar saka kamus format Jet lawas; OLD ora diowahi.</translation>
    </message>
    <message>
        <source>Writes a consistent copy of a dictionary, also while the program has it open.</source>
        <translation>Nulis salinan kamus sing wutuh, uga nalika program lagi mbukak.</translation>
    </message>
    <message>
        <source>Replaces a dictionary&apos;s entries by those of a copy; the old file is kept as a dated copy.</source>
        <translation>Ngganti entri kamus nganggo entri salinan; berkas lawas disimpen dadi salinan mawa tanggal.</translation>
    </message>
    <message>
        <source>Renders a Ngoko sentence in Krama, or with --alus in Krama Alus, word by word from the
dictionary; with --explain, one more line per word names the entry and the rules used.
Words the dictionary does not know are kept as typed. Reads the dictionary only.</source>
        <translation>Ngowahi ukara Ngoko dadi Krama, utawa nganggo --alus dadi Krama Alus, tembung siji-siji
saka kamus; nganggo --explain, saben tembung éntuk sak larik manèh sing nyebut entri lan
pranatan sing dienggo. Tembung sing ora dikenal kamus ditinggal kaya sing ditulis. Kamus
mung diwaca.</translation>
    </message>
    <message>
        <source>Writes each Latin TEXT in Javanese script by the school rules, one line each; with
--latin, reads each TEXT in Javanese script back as the folded Latin the search compares.</source>
        <translation>Nulis saben TEXT Latin nganggo aksara Jawa miturut pranatan sekolah, sak larik saben
TEXT; nganggo --latin, maca saben TEXT aksara Jawa bali dadi Latin prasaja sing
dibandhingaké panggolèkan.</translation>
    </message>
    <message>
        <source>show writes the words of the lesson list named LIST as a TSV word list on standard
output; export writes them to FILE as a word list (the format follows the extension);
pdf writes FILE as an A4 table of the list, or with --worksheet as a worksheet with that
column left empty.</source>
        <translation>show nulis tembung-tembung dhaptar piwulang jenengé LIST dadi dhaptar tembung TSV menyang
wetonan standar; export nulis menyang FILE dadi dhaptar tembung (formaté manut ekstensi);
pdf nulis FILE dadi tabel A4 saka dhaptar kuwi, utawa nganggo --worksheet dadi lembar
kerja kanthi kolom kuwi dikosongaké.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>panganggo:</translation>
    </message>
    <message>
        <source>lorvani-dictionary makes, fills, reads, checks and converts Lorvani dictionary files.</source>
        <translation>lorvani-dictionary nggawé, ngisèni, maca, mriksa lan ngowahi berkas kamus Lorvani.</translation>
    </message>
    <message>
        <source>A TSV word list has the header line ngoko&lt;TAB&gt;krama_madya&lt;TAB&gt;krama_inggil, then any of
the detail columns krama_andhap, indonesian, english, example, example_krama, note,
source; columns are read by their header name. Tabs, line breaks and backslashes in
values are written \t, \n, \r and \\. A CSV word list is what spreadsheets write:
UTF-8, comma or semicolon separated, quoted where needed.

Exit status: 0 done, 1 refused (the reason is on standard error), 2 not understood.</source>
        <translation>Dhaptar tembung TSV duwé larik irah-irahan ngoko&lt;TAB&gt;krama_madya&lt;TAB&gt;krama_inggil, banjur
kolom katrangan endi waé saka krama_andhap, indonesian, english, example, example_krama,
note, source; kolom diwaca miturut jeneng irah-irahané. Tab, ganti larik lan garis miring
walik ing isi ditulis \t, \n, \r lan \\. Dhaptar tembung CSV yaiku sing ditulis lembar
kerja: UTF-8, dipisah koma utawa titik koma, dipethik yèn perlu.

Status metu: 0 rampung, 1 ditolak (alesané ing galat standar), 2 ora dimangerteni.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; give --format tsv or csv</source>
        <translation>format &quot;%1&quot; ora dikenal; wènèhana --format tsv utawa csv</translation>
    </message>
    <message>
        <source>cannot tell the format of %1 from its name (.tsv, .txt or .csv); give --format tsv or csv</source>
        <translation>format %1 ora bisa dimangerteni saka jenengé (.tsv, .txt utawa .csv); wènèhana --format tsv utawa csv</translation>
    </message>
    <message>
        <source>unknown encoding &quot;%1&quot;; give --encoding utf-8 or windows-1252</source>
        <translation>pengodéan &quot;%1&quot; ora dikenal; wènèhana --encoding utf-8 utawa windows-1252</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; give --worksheet ngoko, krama-madya, krama-inggil or meaning</source>
        <translation>kolom &quot;%1&quot; ora dikenal; wènèhana --worksheet ngoko, krama-madya, krama-inggil utawa meaning</translation>
    </message>
    <message>
        <source>Reports duplicates, mixed spellings, forms in the wrong field, notes written inside a
form, blanks, ê or ě and words whose taling or pepet is marked otherwise than the
standard dictionaries mark it, and, when the list gives meanings, an entry without its
Indonesian or English meaning, in a dictionary or a TSV word list; exits with 1 when it
finds any. With the citations of the list (--sources, else sources.tsv in the same
folder when there is one; lines of Ngoko word&lt;TAB&gt;krama / krama inggil[ / krama
andhap]&lt;TAB&gt;cited work) it also reports an entry no line cites, a line whose forms are
not its entry&apos;s and a line for a word the list does not hold; without them, citations
are not checked.</source>
        <translation>Nglaporaké entri dobel, ejaan campuran, tembung ing kolom sing salah, cathetan sing
ditulis ing njero tembung, spasi kosong, ê utawa ě, lan tembung sing taling utawa
pepeté ditandhani béda karo kamus baku, uga, yèn dhaptar ngemot teges, entri tanpa
teges basa Indonesia utawa Inggris, ing kamus utawa dhaptar tembung TSV; metu kanthi 1
yèn nemokaké. Nganggo kutipané dhaptar kuwi (--sources, utawa sources.tsv ing folder
sing padha yèn ana; larik tembung Ngoko&lt;TAB&gt;krama / krama inggil[ / krama
andhap]&lt;TAB&gt;karya sing dikutip) uga dilaporaké entri sing ora dikutip larik endi waé,
larik sing tembungé dudu tembungé entri, lan larik kanggo tembung sing ora ana ing
dhaptar; tanpa kutipan kuwi, kutipan ora dipriksa.</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>entri %1: %2</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>ora ana entri</translation>
    </message>
    <message>
        <source>rules: %1</source>
        <translation>aturan: %1</translation>
    </message>
    <message>
        <source>alternatives: %1</source>
        <translation>pilihan liya: %1</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot; in Javanese script</source>
        <translation>ora bisa nulis &quot;%1&quot; nganggo aksara Jawa</translation>
    </message>
    <message numerus="yes">
        <source>nothing imported: %n rows rejected; mend them, or give --skip-rejected to import the rest</source>
        <translation>
            <numerusform>ora ana sing diimpor: %n larik ditolak; dandanana larik kuwi, utawa wènèhana --skip-rejected kanggo ngimpor liyané</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>added %n entries from %1; skipped %2 already there</source>
        <translation>
            <numerusform>%n entri ditambahaké saka %1; %2 sing wis ana diliwati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>added %n entries from %1; skipped %2 already there and %3 rejected</source>
        <translation>
            <numerusform>%n entri ditambahaké saka %1; %2 sing wis ana lan %3 sing ditolak diliwati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the added entries have an empty form</source>
        <translation>
            <numerusform>%n entri sing ditambahaké duwé tembung kosong</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>filled empty details of %n entries already there</source>
        <translation>
            <numerusform>katrangan kosong saka %n entri sing wis ana wis diisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries already there lack details the list brings; give --fill-details to fill them</source>
        <translation>
            <numerusform>%n entri sing wis ana durung duwé katrangan sing digawa dhaptar; wènèhana --fill-details kanggo ngisèni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mainwindow::DetailsPanel</name>
    <message>
        <source>The web browser could not be started to open %1.</source>
        <translation>Panjlajah wèb ora bisa dilakokaké kanggo mbukak %1.</translation>
    </message>
</context>
<context>
    <name>mainwindow::DictionaryFolder</name>
    <message>
        <source>Copy path</source>
        <translation>Salin dalan</translation>
    </message>
    <message>
        <source>The dictionary&apos;s folder cannot be opened: there is no file manager to show it. The folder is:

%1</source>
        <translation>Folder kamus ora bisa dibukak: ora ana pangatur berkas kanggo nampilaké. Folderé:

%1</translation>
    </message>
</context>
<context>
    <name>mainwindow::EditorTextEdit</name>
    <message>
        <source>
[… %1 more characters: not shown, kept as stored]</source>
        <translation>
[… %1 aksara manèh: ora ditampilaké, disimpen kaya asliné]</translation>
    </message>
    <message>
        <source>Too long to edit here; kept whole.</source>
        <translation>Kedawan kanggo diowahi ing kéné; disimpen wutuh.</translation>
    </message>
    <message>
        <source>Text too long: at most %1 characters in a field.</source>
        <translation>Tulisan kedawan: paling akèh %1 aksara saben kolom.</translation>
    </message>
</context>
<context>
    <name>mainwindow::SearchPane</name>
    <message>
        <source>Did you mean: %1?</source>
        <translation>Apa maksudé: %1?</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartupFailure</name>
    <message>
        <source>The dictionary %1 is not in the program&apos;s folder. Press Restore… to put a backup of it there.</source>
        <translation>Kamus %1 ora ana ing folder program. Pencèten Balèkaké… kanggo nyelehaké serepané ing kana.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file but a folder, a device or a named pipe, so it cannot be a dictionary. Rename it or move it away, then start Lorvani again.</source>
        <translation>%1 dudu berkas biasa, nanging folder, piranti utawa pipa, dadi ora bisa dadi kamus. Gantinen jenengé utawa pindhahen, banjur bukak Lorvani manèh.</translation>
    </message>
    <message>
        <source>%1 is not a Lorvani dictionary (it is empty or of another kind). Press Restore… to replace it with a backup; the file is kept beside it.</source>
        <translation>%1 dudu kamus Lorvani (kosong utawa format liya). Pencèten Balèkaké… kanggo ngganti nganggo serepan; berkas kuwi disimpen ing sandhingé.</translation>
    </message>
    <message>
        <source>The dictionary %1 is damaged. Nothing was written to it. Press Restore… to put back a backup; the damaged file is kept beside it.</source>
        <translation>Kamus %1 rusak. Ora ana sing ditulis mrono. Pencèten Balèkaké… kanggo mbalèkaké serepan; kamus sing rusak disimpen ing sandhingé.</translation>
    </message>
    <message>
        <source>The dictionary %1 is locked by another program. Close that program, then start Lorvani again.</source>
        <translation>Kamus %1 lagi dikunci program liya. Tutupen program kuwi, banjur bukak Lorvani manèh.</translation>
    </message>
    <message>
        <source>The last save to %1 was cut off, and the file %1-journal beside it cannot be read or used. Make sure the program&apos;s folder can be written to, then start Lorvani again. Do not delete the -journal file.</source>
        <translation>Panyimpenan pungkasan menyang %1 kepedhot, lan berkas %1-journal ing sandhingé ora bisa diwaca utawa dienggo. Priksanen folder program kena ditulisi, banjur bukak Lorvani manèh. Aja mbusak berkas -journal kuwi.</translation>
    </message>
    <message>
        <source>The dictionary %1 cannot be opened. Check that the file and its folder can be read and written, then start Lorvani again.</source>
        <translation>Kamus %1 ora bisa dibukak. Priksanen berkas lan folderé kena diwaca lan ditulisi, banjur bukak Lorvani manèh.</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Balèkaké…</translation>
    </message>
    <message>
        <source>Beside the dictionary %1 lay %2, left by a save that was cut off. It does not belong to this file (perhaps a backup was copied over it): played back, it would damage the dictionary. The dictionary is left exactly as it was, and the journal is set aside as %3.

%4

(%5)</source>
        <translation>Ing sandhingé kamus %1 ana berkas %2 saka panyimpenan sing kepedhot. Berkas kuwi dudu duwèké kamus iki (mbokmenawa serepan disalin ing ndhuwuré): yèn dienggo, kamus dadi rusak. Kamus ditinggal persis kaya sakawit, lan jurnal kuwi disingkiraké dadi %3.

%4

(%5)</translation>
    </message>
</context>
<context>
    <name>sentencehelper::RuleTexts</name>
    <message>
        <source>several words matched as one entry</source>
        <translation>sawetara tembung dicocogaké dadi siji entri</translation>
    </message>
    <message>
        <source>di- becomes dipun-</source>
        <translation>di- dadi dipun-</translation>
    </message>
    <message>
        <source>-e / -ne becomes -ipun / -nipun</source>
        <translation>-e / -ne dadi -ipun / -nipun</translation>
    </message>
    <message>
        <source>-ake becomes -aken</source>
        <translation>-ake dadi -aken</translation>
    </message>
    <message>
        <source>-ku becomes kula, a word of its own</source>
        <translation>-ku dadi kula, tembung dhéwé</translation>
    </message>
    <message>
        <source>-mu becomes sampeyan (Krama Alus: panjenengan)</source>
        <translation>-mu dadi sampeyan (Krama Alus: panjenengan)</translation>
    </message>
    <message>
        <source>dak- / tak- becomes kula before the root</source>
        <translation>dak- / tak- dadi kula ing ngarepé tembung lingga</translation>
    </message>
    <message>
        <source>kok- / ko- becomes sampeyan (Krama Alus: panjenengan) before the root</source>
        <translation>kok- / ko- dadi sampeyan (Krama Alus: panjenengan) ing ngarepé tembung lingga</translation>
    </message>
    <message>
        <source>command -en / -a: the one spoken to, then the root</source>
        <translation>préntah -en / -a: sing diajak guneman, banjur tembung lingga</translation>
    </message>
    <message>
        <source>command -na: the one spoken to, then the root with -aken</source>
        <translation>préntah -na: sing diajak guneman, banjur tembung lingga nganggo -aken</translation>
    </message>
    <message>
        <source>pronoun: aku becomes kula, kowe sampeyan (Krama Alus: panjenengan)</source>
        <translation>tembung sesulih: aku dadi kula, kowé dadi sampeyan (Krama Alus: panjenengan)</translation>
    </message>
    <message>
        <source>Krama Inggil: the respected person acts, or it is theirs</source>
        <translation>Krama Inggil: wong sing diurmati sing tumindak, utawa kagungané</translation>
    </message>
    <message>
        <source>humble form (krama andhap): the speaker acts toward a respected person</source>
        <translation>tembung andhap (krama andhap): sing guneman tumindak marang wong sing diurmati</translation>
    </message>
    <message>
        <source>no Krama Inggil for the speaker&apos;s own words</source>
        <translation>ora nganggo Krama Inggil kanggo tembungé sing guneman dhéwé</translation>
    </message>
    <message>
        <source>a name, kept as typed</source>
        <translation>jeneng, ditinggal kaya sing ditulis</translation>
    </message>
    <message>
        <source>a number, kept as typed</source>
        <translation>angka, ditinggal kaya sing ditulis</translation>
    </message>
    <message>
        <source>not in the dictionary, kept as typed</source>
        <translation>ora ana ing kamus, ditinggal kaya sing ditulis</translation>
    </message>
</context>
<context>
    <name>sentencehelper::SentenceHelperWindow</name>
    <message>
        <source>Sentence helper</source>
        <translation>Pambiyantu ukara</translation>
    </message>
    <message>
        <source>Type or paste Ngoko here, one or more sentences.</source>
        <translation>Tulisen utawa tèmpèlna ukara Ngoko ing kéné, siji utawa luwih.</translation>
    </message>
    <message>
        <source>&amp;Ngoko</source>
        <translation>&amp;Ngoko</translation>
    </message>
    <message>
        <source>&amp;Krama</source>
        <translation>&amp;Krama</translation>
    </message>
    <message>
        <source>Krama &amp;Alus</source>
        <translation>Krama &amp;Alus</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copy this rendering to the clipboard</source>
        <translation>Salin asil iki menyang papan klip</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; from &lt;i&gt;%2&lt;/i&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; saka &lt;i&gt;%2&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <translation>Entri %1: %2</translation>
    </message>
    <message>
        <source>the entry&apos;s Krama form</source>
        <translation>tembung Krama entri iki</translation>
    </message>
    <message>
        <source>Click to look it up; right-click to add it as a new entry.</source>
        <translation>Klik kanggo nggolèki; klik tengen kanggo nambahaké dadi entri anyar.</translation>
    </message>
    <message>
        <source>Also: %1. Click to choose.</source>
        <translation>Uga: %1. Klik kanggo milih.</translation>
    </message>
    <message>
        <source>&amp;Look up “%1”</source>
        <translation>&amp;Golèki “%1”</translation>
    </message>
    <message>
        <source>&amp;New entry “%1”…</source>
        <translation>Entri &amp;anyar “%1”…</translation>
    </message>
</context>
<context>
    <name>services::DataLocations</name>
    <message>
        <source>No dictionary found.
Looked in:</source>
        <translation>Kamus ora ketemu.
Digolèki ing:</translation>
    </message>
</context>
<context>
    <name>services::FailureGuard</name>
    <message>
        <source>Unknown failure</source>
        <translation>Kagagalan sing ora dikenal</translation>
    </message>
</context>
<context>
    <name>services::MessageBoxes</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Galat wektu mlaku &apos;%1&apos;:

%2</translation>
    </message>
</context>
<context>
    <name>tools::DictionaryCheck</name>
    <message>
        <source>humble form</source>
        <translation>tembung andhap</translation>
    </message>
    <message>
        <source>example</source>
        <translation>tuladha</translation>
    </message>
    <message>
        <source>Krama example</source>
        <translation>tuladha Krama</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>ora bisa maca %1</translation>
    </message>
    <message>
        <source>%1 field is empty</source>
        <translation>kolom %1 kosong</translation>
    </message>
    <message>
        <source>%1 field %2 has blanks at its start or end</source>
        <translation>kolom %1 %2 ana spasiné ing wiwitan utawa pungkasan</translation>
    </message>
    <message>
        <source>%1 field %2 writes %3 where the dictionary writes %4</source>
        <translation>kolom %1 %2 nulis %3, mangka kamus nulis %4</translation>
    </message>
    <message>
        <source>Ngoko word entered twice, also %1</source>
        <translation>tembung Ngoko dilebokaké kaping pindho, uga %1</translation>
    </message>
    <message>
        <source>Krama Madya field holds the Krama Inggil word %1</source>
        <translation>kolom Krama Madya isi tembung Krama Inggil %1</translation>
    </message>
    <message>
        <source>%1 field %2 names a humble form in a note; it belongs in the humble form (krama_andhap)</source>
        <translation>kolom %1 %2 nyebut tembung andhap ing cathetan; panggonané ing tembung andhap (krama_andhap)</translation>
    </message>
    <message>
        <source>%1 field %2 holds a note in brackets; it belongs in the note</source>
        <translation>kolom %1 %2 isi cathetan ing kurung; panggonané ing cathetan</translation>
    </message>
    <message>
        <source>Krama Madya field holds the humble (andhap) word %1; it belongs in the humble form (krama_andhap)</source>
        <translation>kolom Krama Madya isi tembung andhap %1; panggonané ing tembung andhap (krama_andhap)</translation>
    </message>
    <message>
        <source>Krama Inggil field holds the humble (andhap) word %1</source>
        <translation>kolom Krama Inggil isi tembung andhap %1</translation>
    </message>
    <message>
        <source>%1 %2 writes %3; taling is written &quot;é&quot; or &quot;è&quot;, pepet plain &quot;e&quot;</source>
        <translation>%1 %2 nulis %3; taling ditulis &quot;é&quot; utawa &quot;è&quot;, pepet cukup &quot;e&quot;</translation>
    </message>
    <message>
        <source>%1 %2 writes %3 where the dictionary writes %4</source>
        <translation>%1 %2 nulis %3, mangka kamus nulis %4</translation>
    </message>
    <message>
        <source>has no meaning, neither Indonesian nor English</source>
        <translation>ora ana tegesé, basa Indonésia utawa basa Inggris</translation>
    </message>
    <message>
        <source>has no Indonesian meaning</source>
        <translation>ora ana teges basa Indonésia</translation>
    </message>
    <message>
        <source>has no English meaning</source>
        <translation>ora ana teges basa Inggris</translation>
    </message>
    <message>
        <source>no line of %1 cites the entry (its Ngoko word written exactly as here)</source>
        <translation>ora ana larik %1 sing ngutip entri iki (tembung Ngoko-né ditulis plek kaya ing kéné)</translation>
    </message>
    <message>
        <source>%1, line %2 gives the forms %3 where the entry has %4</source>
        <translation>%1, larik %2 mènèhi wujud %3, mangka entriné %4</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, larik %2</translation>
    </message>
    <message>
        <source>cites a Ngoko word the dictionary does not hold</source>
        <translation>ngutip tembung Ngoko sing ora ana ing kamus</translation>
    </message>
    <message>
        <source>is cited now: take it off the list of entries awaiting a citation</source>
        <translation>saiki wis dikutip: busaken saka dhaptar entri sing ngentèni kutipan</translation>
    </message>
    <message>
        <source>is not in the dictionary: take it off the list of entries awaiting a citation</source>
        <translation>ora ana ing kamus: busaken saka dhaptar entri sing ngentèni kutipan</translation>
    </message>
    <message>
        <source>a save to %1 was cut off and its journal is not played back yet; start Lorvani on it first, then check it</source>
        <translation>nyimpen menyang %1 kepedhot lan jurnalé durung dilakokaké manèh; bukaken nganggo Lorvani dhisik, banjur priksanen</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, larik %2: %3</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entri %1</translation>
    </message>
    <message>
        <source>there is no list of sources %1</source>
        <translation>ora ana dhaptar sumber %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n entries</source>
        <translation>
            <numerusform>%1: %n entri</numerusform>
        </translation>
    </message>
    <message>
        <source>with the citations of %1</source>
        <translation>karo kutipan saka %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n awaiting a citation, listed in %1)</source>
        <translation>
            <numerusform>(%n ngentèni kutipan, kacathet ing %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation>ora ana masalah</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n masalah</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tools::SourceList</name>
    <message>
        <source>expected the Ngoko word, the forms and the cited work separated by tabs</source>
        <translation>mesthiné tembung Ngoko, wujud-wujudé, lan karya sing dikutip, dipisah tab</translation>
    </message>
    <message>
        <source>the forms are written &quot;krama / krama inggil&quot;, then &quot; / krama andhap&quot; when there is a humble form</source>
        <translation>wujudé ditulis &quot;krama / krama inggil&quot;, banjur &quot; / krama andhap&quot; yèn ana tembung andhap</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>ora bisa maca %1</translation>
    </message>
    <message>
        <source>expected a Ngoko word, then what was looked for</source>
        <translation>mesthiné tembung Ngoko, banjur apa sing wis digolèki</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, larik %2: %3</translation>
    </message>
</context>
<context>
    <name>wordlists::RejectionText</name>
    <message>
        <source>not valid UTF-8</source>
        <translation>dudu UTF-8 sing bener</translation>
    </message>
    <message>
        <source>no Krama Madya and no Krama Inggil: a row needs three forms</source>
        <translation>ora ana Krama Madya lan Krama Inggil: saben larik butuh telung wujud</translation>
    </message>
    <message>
        <source>no Krama Inggil: a row needs three forms</source>
        <translation>ora ana Krama Inggil: saben larik butuh telung wujud</translation>
    </message>
    <message numerus="yes">
        <source>%n fields: the header names %1 columns</source>
        <translation>
            <numerusform>%n isian: larik irah-irahan nyebut %1 kolom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields: a row has three (Ngoko, Krama Madya, Krama Inggil)</source>
        <translation>
            <numerusform>%n isian: saben larik isiné telu (Ngoko, Krama Madya, Krama Inggil)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wordlists::StarterDictionary</name>
    <message>
        <source>cannot read %1</source>
        <translation>ora bisa maca %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, larik %2: %3</translation>
    </message>
</context>
<context>
    <name>wordlists::WordListReader</name>
    <message>
        <source>save it as UTF-8 (in a spreadsheet: &quot;CSV UTF-8&quot;; in a text editor: encoding UTF-8) and import it again</source>
        <translation>simpenen minangka UTF-8 (ing spreadsheet: &quot;CSV UTF-8&quot;; ing editor teks: enkoding UTF-8) banjur imporen manèh</translation>
    </message>
    <message>
        <source>the file is in UTF-16, not UTF-8; %1.</source>
        <translation>berkas iki UTF-16, dudu UTF-8; %1.</translation>
    </message>
    <message>
        <source>the file is not in UTF-8 (line %1 holds a character in another encoding); %2.</source>
        <translation>berkas iki dudu UTF-8 (larik %1 isi aksara ing enkoding liya); %2.</translation>
    </message>
    <message>
        <source>the header names a column &quot;%1&quot; that a word list does not have; the columns are ngoko, krama_madya, krama_inggil, krama_andhap, indonesian, english, example, example_krama, note and source.</source>
        <translation>larik irah-irahan nyebut kolom &quot;%1&quot; sing ora ana ing dhaptar tembung; kolomé yaiku ngoko, krama_madya, krama_inggil, krama_andhap, indonesian, english, example, example_krama, note lan source.</translation>
    </message>
    <message>
        <source>the header names the column &quot;%1&quot; twice.</source>
        <translation>larik irah-irahan nyebut kolom &quot;%1&quot; kaping pindho.</translation>
    </message>
    <message>
        <source>line %1: a quoted field starts here and is never closed, so the rest of the file cannot be read; nothing was imported.</source>
        <translation>larik %1: isian sing dikutip diwiwiti ing kéné lan ora tau ditutup, mula sisané berkas ora bisa diwaca; ora ana sing diimpor.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>CountedWords</name>
    <message>
        <source>1 word</source>
        <translation>1 kata</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 kata</translation>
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
        <translation>Bahasa &amp;Indonesia:</translation>
    </message>
    <message>
        <source>E&amp;nglish:</source>
        <translation>Bahasa I&amp;nggris:</translation>
    </message>
    <message>
        <source>Sour&amp;ce:</source>
        <translation>Sum&amp;ber:</translation>
    </message>
    <message>
        <source>E&amp;xample (Ngoko):</source>
        <translation>&amp;Contoh (Ngoko):</translation>
    </message>
    <message>
        <source>Example (&amp;Krama):</source>
        <translation>Contoh (&amp;Krama):</translation>
    </message>
    <message>
        <source>Note (&amp;usage):</source>
        <translation>Catatan (&amp;pemakaian):</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Open the source in the web browser</source>
        <translation>Buka sumber di peramban web</translation>
    </message>
</context>
<context>
    <name>DictionaryCopies</name>
    <message>
        <source>The backup is saved as:
%1</source>
        <translation>Cadangan disimpan sebagai:
%1</translation>
    </message>
    <message>
        <source>The backup could not be made; the dictionary is unchanged.

(%1)</source>
        <translation>Cadangan tidak dapat dibuat; kamus tidak berubah.

(%1)</translation>
    </message>
    <message>
        <source>Replace all entries of the dictionary with this backup? The current dictionary is first kept beside it, named with today&apos;s date.

%1</source>
        <translation>Ganti semua entri kamus dengan cadangan ini? Kamus yang sekarang disimpan dulu di sebelahnya dengan nama bertanggal hari ini.

%1</translation>
    </message>
    <message>
        <source>The dictionary is restored. The one before is kept as:
%1</source>
        <translation>Kamus sudah dipulihkan. Kamus sebelumnya disimpan sebagai:
%1</translation>
    </message>
    <message>
        <source>The dictionary is restored as:
%1</source>
        <translation>Kamus sudah dipulihkan sebagai:
%1</translation>
    </message>
    <message>
        <source>This backup could not be restored; the dictionary is unchanged.

(%1)</source>
        <translation>Cadangan ini tidak dapat dipulihkan; kamus tidak berubah.

(%1)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Cadangkan</translation>
    </message>
</context>
<context>
    <name>DictionaryFailure</name>
    <message>
        <source>Another program is holding the dictionary, so Lorvani could not read or write it. Wait until that program is done with it (or close it), then try again.</source>
        <translation>Program lain sedang memegang kamus, sehingga Lorvani tidak dapat membaca atau menulisinya. Tunggu sampai program itu selesai memakainya (atau tutup program itu), lalu coba lagi.</translation>
    </message>
    <message>
        <source>The dictionary&apos;s table was changed by another program (a column, a trigger or a view was added, or the table was removed), so Lorvani cannot read or write it safely any more. The dictionary is read-only now: restore a backup (File &gt; Restore…), or mend the file and start Lorvani again.</source>
        <translation>Tabel kamus diubah oleh program lain (ada kolom, trigger, atau view yang ditambahkan, atau tabelnya dihapus), sehingga Lorvani tidak dapat lagi membaca atau menulisinya dengan aman. Kamus sekarang hanya-baca: pulihkan cadangan (Berkas &gt; Pulihkan…), atau perbaiki berkasnya lalu jalankan Lorvani lagi.</translation>
    </message>
    <message>
        <source>The dictionary file was cut short or spoiled while Lorvani had it open. The dictionary is read-only now: restore a backup (File &gt; Restore…), or start Lorvani again.</source>
        <translation>Berkas kamus terpotong atau rusak saat sedang dibuka Lorvani. Kamus sekarang hanya-baca: pulihkan cadangan (Berkas &gt; Pulihkan…), atau jalankan Lorvani lagi.</translation>
    </message>
    <message>
        <source>The disk (or the network the dictionary is on) refused to read or write the dictionary. Check the disk or the connection, then try again.</source>
        <translation>Disk (atau jaringan tempat kamus berada) menolak membaca atau menulis kamus. Periksa disk atau sambungannya, lalu coba lagi.</translation>
    </message>
    <message>
        <source>The command could not be finished. Try again; if it fails again, restart Lorvani.</source>
        <translation>Perintah tidak dapat diselesaikan. Coba lagi; bila gagal lagi, jalankan ulang Lorvani.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the fields keep what you typed.</source>
        <translation>Tidak ada yang diubah, dan isi kolom tetap seperti yang Anda ketik.</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Pulihkan…</translation>
    </message>
    <message>
        <source>The dictionary file was replaced by another program (or copied over) while Lorvani had it open. Lorvani now opens the new file and lists its words; what could be undone belonged to the old file and is cleared. The command was not carried out: check the list, then do it again.</source>
        <translation>Berkas kamus diganti oleh program lain (atau ditimpa salinan) saat sedang dibuka Lorvani. Lorvani sekarang membuka berkas baru itu dan menampilkan kata-katanya; yang tadinya dapat diurungkan milik berkas lama dan dikosongkan. Perintah tidak dijalankan: periksa daftarnya, lalu ulangi.</translation>
    </message>
    <message>
        <source>The dictionary file was removed or renamed while Lorvani had it open. The list still shows what was read, but nothing can be saved: put the file back (or restore a backup with File &gt; Restore…), then try again.</source>
        <translation>Berkas kamus dihapus atau diganti namanya saat sedang dibuka Lorvani. Daftar masih menampilkan yang sudah dibaca, tetapi tidak ada yang dapat disimpan: kembalikan berkasnya (atau pulihkan cadangan dengan Berkas &gt; Pulihkan…), lalu coba lagi.</translation>
    </message>
    <message>
        <source>The dictionary file was replaced: the list shows the new file; Undo starts afresh.</source>
        <translation>Berkas kamus sudah diganti: daftar menampilkan berkas baru; Urungkan dimulai dari awal.</translation>
    </message>
    <message>
        <source>Waiting for another program to let go of the dictionary…</source>
        <translation>Menunggu program lain melepaskan kamus…</translation>
    </message>
    <message>
        <source>Read-only: the dictionary changed under Lorvani</source>
        <translation>Hanya-baca: kamus diubah di luar Lorvani</translation>
    </message>
</context>
<context>
    <name>EditingQuestions</name>
    <message>
        <source>The new entry has not been saved.</source>
        <translation>Entri baru belum disimpan.</translation>
    </message>
    <message>
        <source>Your changes to “%1” have not been saved.</source>
        <translation>Perubahan Anda pada “%1” belum disimpan.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Simpan sekarang?</translation>
    </message>
    <message>
        <source>You have changed “%1”.</source>
        <translation>Anda telah mengubah “%1”.</translation>
    </message>
    <message>
        <source>Replace the entry with what the fields hold, or add the fields as a new entry?</source>
        <translation>Ganti entri dengan isi kolom, atau tambahkan isi kolom sebagai entri baru?</translation>
    </message>
    <message>
        <source>&amp;Replace “%1”</source>
        <translation>&amp;Ganti “%1”</translation>
    </message>
    <message>
        <source>&amp;Add as new entry</source>
        <translation>&amp;Tambah sebagai entri baru</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Not found — did you mean %1?</source>
        <translation>Tidak ditemukan — maksud Anda %1?</translation>
    </message>
    <message>
        <source>“%1” is already in the dictionary; nothing was added.</source>
        <translation>“%1” sudah ada di kamus; tidak ada yang ditambahkan.</translation>
    </message>
    <message>
        <source>“%1” has been deleted — Ctrl+Z brings it back.</source>
        <translation>“%1” sudah dihapus — Ctrl+Z mengembalikannya.</translation>
    </message>
    <message>
        <source>“%1” is no longer in the dictionary.</source>
        <translation>“%1” sudah tidak ada di kamus.</translation>
    </message>
    <message>
        <source>Restored. The changes made before can no longer be undone.</source>
        <translation>Sudah dipulihkan. Perubahan sebelumnya tidak dapat diurungkan lagi.</translation>
    </message>
    <message>
        <source>The dictionary file was changed by another program and read again; the changes made before can no longer be undone.</source>
        <translation>Berkas kamus diubah oleh program lain dan dibaca ulang; perubahan sebelumnya tidak dapat diurungkan lagi.</translation>
    </message>
    <message>
        <source>The dictionary file was changed by another program and read again.</source>
        <translation>Berkas kamus diubah oleh program lain dan dibaca ulang.</translation>
    </message>
    <message>
        <source>Nothing was changed, and the fields keep what you typed.</source>
        <translation>Tidak ada yang diubah, dan isi kolom tetap seperti yang Anda ketik.</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Simpan %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Hapus %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Perbarui %1</translation>
    </message>
    <message>
        <source>Saved: %1 — Ctrl+Z</source>
        <translation>Disimpan: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Now %1 entries: %2</source>
        <translation>Kini ada %1 entri: %2</translation>
    </message>
    <message>
        <source>Deleted: %1 — Ctrl+Z</source>
        <translation>Dihapus: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Updated: %1 — Ctrl+Z</source>
        <translation>Diperbarui: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Undone: %1 — Ctrl+Y</source>
        <translation>Diurungkan: %1 — Ctrl+Y</translation>
    </message>
    <message>
        <source>Redone: %1 — Ctrl+Z</source>
        <translation>Diulang: %1 — Ctrl+Z</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Hanya-baca</translation>
    </message>
    <message>
        <source>Damaged, read-only</source>
        <translation>Rusak, hanya-baca</translation>
    </message>
    <message>
        <source>The dictionary file is read-only. Ask its owner for permission to write to it, then try again.</source>
        <translation>Berkas kamus hanya dapat dibaca. Mintalah izin menulis kepada pemiliknya, lalu coba lagi.</translation>
    </message>
    <message>
        <source>The dictionary&apos;s folder cannot be written to (Lorvani needs to make a temporary file there). Ask for permission to write to that folder, or copy the Lorvani folder into a folder of your own.</source>
        <translation>Folder kamus tidak dapat ditulisi (Lorvani perlu membuat berkas sementara di sana). Mintalah izin menulis di folder itu, atau salin folder Lorvani ke folder Anda sendiri.</translation>
    </message>
    <message>
        <source>The disk is full. Free some space on it, then try again.</source>
        <translation>Disk penuh. Kosongkan sebagian ruang disk, lalu coba lagi.</translation>
    </message>
    <message>
        <source>Another program is using the dictionary. Wait a moment, then try again.</source>
        <translation>Kamus sedang dipakai program lain. Tunggu sebentar, lalu coba lagi.</translation>
    </message>
    <message>
        <source>%1: this entry was changed elsewhere meanwhile (by another copy of Lorvani?), so nothing was changed.</source>
        <translation>%1: entri ini sudah diubah di tempat lain sementara itu (oleh Lorvani lain?), jadi tidak ada yang diubah.</translation>
    </message>
</context>
<context>
    <name>ListStatus</name>
    <message>
        <source>No word matches</source>
        <translation>Tidak ada kata yang cocok</translation>
    </message>
    <message>
        <source>The dictionary is empty</source>
        <translation>Kamus masih kosong</translation>
    </message>
    <message>
        <source>Not in Ngoko or Krama — found in meanings (%1)</source>
        <translation>Tidak ada di Ngoko atau Krama — ditemukan di arti (%1)</translation>
    </message>
    <message>
        <source>Not in Ngoko — found in Krama forms (%1)</source>
        <translation>Tidak ada di Ngoko — ditemukan di bentuk Krama (%1)</translation>
    </message>
    <message>
        <source>1 word</source>
        <translation>1 kata</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 kata</translation>
    </message>
</context>
<context>
    <name>OldFormatOffer</name>
    <message>
        <source>%1 is a file in the old Jet format (%2). Convert it to the new format? The original file is kept as %3.</source>
        <translation>%1 adalah berkas dalam format Jet lama (%2). Ubah ke format baru? Berkas aslinya disimpan sebagai %3.</translation>
    </message>
    <message>
        <source>%1 cannot be converted to the new format; it is left as it was.

%2</source>
        <translation>%1 tidak dapat diubah ke format baru; berkas itu dibiarkan seperti adanya.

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
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Simpan Semua</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ya untuk &amp;Semua</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>T&amp;idak untuk Semua</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Gugurkan</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba Lagi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Abaikan</translation>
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
        <translation>Buang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Terapkan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Kembalikan Bawaan</translation>
    </message>
</context>
<context>
    <name>WordListExport</name>
    <message>
        <source>Export all %1</source>
        <translation>Ekspor semua %1</translation>
    </message>
    <message>
        <source>Export the %1 listed for “%2”</source>
        <translation>Ekspor %1 yang tercantum untuk “%2”</translation>
    </message>
    <message>
        <source>Word list, tab-separated (*.tsv)</source>
        <translation>Daftar kata, dipisah tab (*.tsv)</translation>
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
        <translation>%1 tidak dapat ditulis: %2.
Tidak ada yang diekspor.</translation>
    </message>
    <message>
        <source>Exported %1 to %2.</source>
        <translation>%1 diekspor ke %2.</translation>
    </message>
</context>
<context>
    <name>WordListImport</name>
    <message>
        <source>Import a word list</source>
        <translation>Impor daftar kata</translation>
    </message>
    <message>
        <source>Import cancelled; nothing was added.</source>
        <translation>Impor dibatalkan; tidak ada yang ditambahkan.</translation>
    </message>
    <message>
        <source>Word lists (*.tsv *.csv *.txt)</source>
        <translation>Daftar kata (*.tsv *.csv *.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 tidak dapat dibaca: %2.</translation>
    </message>
    <message>
        <source>Adding %1 from %2…</source>
        <translation>Menambahkan %1 dari %2…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The dictionary did not take the words, so nothing was added.
%1</source>
        <translation>Kamus tidak menerima kata-kata itu, jadi tidak ada yang ditambahkan.
%1</translation>
    </message>
    <message>
        <source>Import failed; nothing was added.</source>
        <translation>Impor gagal; tidak ada yang ditambahkan.</translation>
    </message>
    <message>
        <source>Added %1 from %2.</source>
        <translation>%1 ditambahkan dari %2.</translation>
    </message>
    <message numerus="yes">
        <source>Filled the empty details of %n entries.</source>
        <translation>
            <numerusform>Rincian kosong dari %n entri sudah diisi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2</source>
        <translation>%1 tidak dapat diimpor: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read as UTF-8: %2</source>
        <translation>%1 tidak dapat dibaca sebagai UTF-8: %2</translation>
    </message>
    <message>
        <source>Spreadsheets on Windows often save CSV files in Windows-1252 (Western European). Read that way, its first rows are:%1

Read the file as Windows-1252?</source>
        <translation>Lembar kerja di Windows sering menyimpan berkas CSV dalam Windows-1252 (Eropa Barat). Dibaca dengan cara itu, baris-baris pertamanya:%1

Baca berkas sebagai Windows-1252?</translation>
    </message>
    <message>
        <source>Read as Windows-1252</source>
        <translation>Baca sebagai Windows-1252</translation>
    </message>
    <message>
        <source>Rejected, left out:</source>
        <translation>Ditolak, tidak dimasukkan:</translation>
    </message>
    <message>
        <source>Already there, skipped:</source>
        <translation>Sudah ada, dilewati:</translation>
    </message>
    <message>
        <source>There is nothing new to add.</source>
        <translation>Tidak ada yang baru untuk ditambahkan.</translation>
    </message>
    <message>
        <source>Nothing new to add.</source>
        <translation>Tidak ada yang baru untuk ditambahkan.</translation>
    </message>
    <message>
        <source>Add %1 to the dictionary?</source>
        <translation>Tambahkan %1 ke kamus?</translation>
    </message>
    <message numerus="yes">
        <source>Fill the empty details of %n entries already in the dictionary</source>
        <translation>
            <numerusform>Isi rincian kosong dari %n entri yang sudah ada di kamus</numerusform>
        </translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message numerus="yes">
        <source>%n rows to add</source>
        <translation>
            <numerusform>%n baris akan ditambahkan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n with an empty form)</source>
        <translation>
            <numerusform>(%n dengan bentuk kosong)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicates to skip</source>
        <translation>
            <numerusform>%n duplikat akan dilewati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>(%n bring details their entries lack)</source>
        <translation>
            <numerusform>(%n membawa rincian yang belum dimiliki entrinya)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows rejected</source>
        <translation>
            <numerusform>%n baris ditolak</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>baris %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… dan %n lagi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (already in the dictionary)</source>
        <translation>%1 (sudah ada di kamus)</translation>
    </message>
    <message>
        <source>%1 (same as line %2)</source>
        <translation>%1 (sama dengan baris %2)</translation>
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
        <translation>Bahasa Indonesia</translation>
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
        <translation>Aksara Jawa memerlukan fon %1, yang belum terpasang. Pasang paket %2 (misalnya: sudo apt install %2) lalu buka jendela ini lagi.</translation>
    </message>
    <message>
        <source>Pick a word in the list to see it in Javanese script.</source>
        <translation>Pilih kata di daftar untuk melihatnya dalam aksara Jawa.</translation>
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
        <translation>Krama Andhap (merendah)</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Contoh</translation>
    </message>
    <message>
        <source>Example in Krama</source>
        <translation>Contoh dalam Krama</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Copy the script of %1</source>
        <translation>Salin aksara %1</translation>
    </message>
    <message>
        <source>(this form has a letter Javanese script cannot write)</source>
        <translation>(bentuk ini memuat huruf yang tidak dapat ditulis dengan aksara Jawa)</translation>
    </message>
    <message>
        <source>Javanese script cannot write “%1”</source>
        <translation>Aksara Jawa tidak dapat menulis “%1”</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Help: F1</source>
        <translation>Bantuan: F1</translation>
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
        <translation>&amp;Sunting</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Tampilan</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Ba&amp;hasa</translation>
    </message>
    <message>
        <source>G&amp;o</source>
        <translation>&amp;Pergi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alat</translation>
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
        <translation>B&amp;uka folder kamus</translation>
    </message>
    <message>
        <source>&amp;Back up…</source>
        <translation>&amp;Cadangkan…</translation>
    </message>
    <message>
        <source>&amp;Restore…</source>
        <translation>&amp;Pulihkan…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Urungkan</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>U&amp;langi</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Per&amp;barui</translation>
    </message>
    <message>
        <source>&amp;Search all levels</source>
        <translation>&amp;Cari di semua tingkat</translation>
    </message>
    <message>
        <source>Search Ngoko, Krama Madya and Krama Inggil</source>
        <translation>Cari di Ngoko, Krama Madya, dan Krama Inggil</translation>
    </message>
    <message>
        <source>Entry &amp;details</source>
        <translation>&amp;Rincian entri</translation>
    </message>
    <message>
        <source>Show the humble form, the meanings, an example, a note and the source below the forms</source>
        <translation>Tampilkan bentuk andhap, arti, contoh, catatan, dan sumber di bawah bentuk-bentuknya</translation>
    </message>
    <message>
        <source>Aksara &amp;Jawa</source>
        <translation>Aksara &amp;Jawa</translation>
    </message>
    <message>
        <source>Shows the picked word in Javanese script</source>
        <translation>Menampilkan kata yang dipilih dalam aksara Jawa</translation>
    </message>
    <message>
        <source>&amp;Sentence helper</source>
        <translation>Pembantu &amp;kalimat</translation>
    </message>
    <message>
        <source>Turns a Ngoko sentence into Krama and Krama Alus</source>
        <translation>Mengubah kalimat Ngoko menjadi Krama dan Krama Alus</translation>
    </message>
    <message>
        <source>Show &amp;all levels</source>
        <translation>Tampilkan &amp;semua tingkat</translation>
    </message>
    <message>
        <source>Ngoko, Krama Madya and Krama Inggil side by side in the list</source>
        <translation>Ngoko, Krama Madya, dan Krama Inggil berdampingan di daftar</translation>
    </message>
    <message>
        <source>&amp;Best matches first</source>
        <translation>&amp;Paling cocok di atas</translation>
    </message>
    <message>
        <source>Lists the word typed first, then the words that begin with it, then the rest</source>
        <translation>Menampilkan kata yang diketik lebih dulu, lalu kata yang diawali dengannya, lalu sisanya</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Per&amp;besar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Per&amp;kecil</translation>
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
        <translation>Kata yang dipilih sebelumnya</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ma&amp;ju</translation>
    </message>
    <message>
        <source>The word picked after</source>
        <translation>Kata yang dipilih sesudahnya</translation>
    </message>
    <message>
        <source>&amp;Recent words…</source>
        <translation>Kata &amp;terakhir…</translation>
    </message>
    <message>
        <source>The words picked last</source>
        <translation>Kata-kata yang terakhir dipilih</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Isi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tentang</translation>
    </message>
    <message>
        <source>&amp;Lesson lists</source>
        <translation>&amp;Daftar pelajaran</translation>
    </message>
    <message>
        <source>A&amp;dd to lesson list</source>
        <translation>&amp;Tambah ke daftar pelajaran</translation>
    </message>
    <message>
        <source>&amp;Print list…</source>
        <translation>Ce&amp;tak daftar…</translation>
    </message>
    <message>
        <source>&amp;Practise</source>
        <translation>&amp;Latihan</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>Ikuti &amp;sistem</translation>
    </message>
    <message>
        <source>Speaks the desktop&apos;s language when it is Indonesian or Javanese, otherwise English</source>
        <translation>Memakai bahasa desktop bila bahasa Indonesia atau Jawa, selain itu bahasa Inggris</translation>
    </message>
    <message>
        <source>Available once the dictionary has been checked (a moment after the start).</source>
        <translation>Tersedia setelah kamus selesai diperiksa (sesaat setelah mulai).</translation>
    </message>
    <message>
        <source>Pick a word first.</source>
        <translation>Pilih kata dulu.</translation>
    </message>
    <message>
        <source>The word has been deleted.</source>
        <translation>Kata sudah dihapus.</translation>
    </message>
    <message>
        <source>This word was changed elsewhere meanwhile; nothing was changed.

Now:
%1
%2
%3</source>
        <translation>Kata ini sudah diubah di tempat lain sementara itu; tidak ada yang diubah.

Sekarang:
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
        <translation>Kamus baru tidak dapat ditulis di samping %1: %2</translation>
    </message>
    <message>
        <source>%1 already exists; it is left as it is.</source>
        <translation>%1 sudah ada; berkas itu dibiarkan seperti adanya.</translation>
    </message>
    <message>
        <source>The new dictionary cannot be named %1.</source>
        <translation>Kamus baru tidak dapat diberi nama %1.</translation>
    </message>
    <message>
        <source>The old dictionary cannot be kept as %1 (%2); nothing was changed.</source>
        <translation>Kamus lama tidak dapat disimpan sebagai %1 (%2); tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>The new dictionary cannot take the name %1 (%2); the old one is still there.</source>
        <translation>Kamus baru tidak dapat memakai nama %1 (%2); kamus lama masih ada.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2.</source>
        <translation>%1 rusak: %2.</translation>
    </message>
    <message>
        <source>%1 has no table %2, so it is not a Lorvani dictionary (it has no tables).</source>
        <translation>%1 tidak memiliki tabel %2, jadi bukan kamus Lorvani (berkas itu tidak memiliki tabel).</translation>
    </message>
    <message>
        <source>%1 has no table %2, so it is not a Lorvani dictionary (its tables: %3).</source>
        <translation>%1 tidak memiliki tabel %2, jadi bukan kamus Lorvani (tabelnya: %3).</translation>
    </message>
    <message>
        <source>%1: the table %2 has no column %3, so it is not a Lorvani dictionary.</source>
        <translation>%1: tabel %2 tidak memiliki kolom %3, jadi bukan kamus Lorvani.</translation>
    </message>
    <message>
        <source>%1: the table %2 has columns this program does not keep (%3); converting it would lose them.</source>
        <translation>%1: tabel %2 memiliki kolom yang tidak disimpan program ini (%3); mengubahnya akan menghilangkan kolom itu.</translation>
    </message>
    <message>
        <source>%1: the column %2 of the table %3 does not hold whole numbers.</source>
        <translation>%1: kolom %2 pada tabel %3 tidak berisi bilangan bulat.</translation>
    </message>
    <message>
        <source>%1: the column %2 of the table %3 does not hold text.</source>
        <translation>%1: kolom %2 pada tabel %3 tidak berisi teks.</translation>
    </message>
    <message>
        <source>%1 is not a Jet database (an old Lorvani dictionary): its first bytes are not those of one.</source>
        <translation>%1 bukan basis data Jet (kamus Lorvani lama): bita-bita awalnya bukan bita basis data Jet.</translation>
    </message>
    <message>
        <source>%1 is damaged or too new: its header names Jet version %2, and only Jet 3 and Jet 4 can be read.</source>
        <translation>%1 rusak atau terlalu baru: kepalanya menyebut Jet versi %2, padahal hanya Jet 3 dan Jet 4 yang dapat dibaca.</translation>
    </message>
    <message>
        <source>%1 is cut short: it ends in the middle of a page (%2 bytes, not a whole number of %3-byte pages); it was not copied whole.</source>
        <translation>%1 terpotong: berkas itu berakhir di tengah halaman (%2 bita, bukan kelipatan halaman %3 bita); berkas itu tidak tersalin utuh.</translation>
    </message>
    <message>
        <source>%1 is damaged: libmdb cannot open it as a Jet database.</source>
        <translation>%1 rusak: libmdb tidak dapat membukanya sebagai basis data Jet.</translation>
    </message>
</context>
<context>
    <name>lessonlists::BoxChart</name>
    <message>
        <source>new: %1</source>
        <translation>baru: %1</translation>
    </message>
    <message>
        <source>box %1: %2</source>
        <translation>kotak %1: %2</translation>
    </message>
    <message>
        <source>new</source>
        <translation>baru</translation>
    </message>
</context>
<context>
    <name>lessonlists::LessonListsWindow</name>
    <message>
        <source>&amp;Add picked word</source>
        <translation>&amp;Tambah kata terpilih</translation>
    </message>
    <message>
        <source>Lesson lists</source>
        <translation>Daftar pelajaran</translation>
    </message>
    <message>
        <source>Name of the list</source>
        <translation>Nama daftar</translation>
    </message>
    <message>
        <source>Table of every form</source>
        <translation>Tabel semua bentuk</translation>
    </message>
    <message>
        <source>Worksheet: %1 left empty</source>
        <translation>Lembar kerja: %1 dikosongkan</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;New list</source>
        <translation>Daftar &amp;baru</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ganti nama</translation>
    </message>
    <message>
        <source>&amp;Delete list</source>
        <translation>&amp;Hapus daftar</translation>
    </message>
    <message>
        <source>Re&amp;move word</source>
        <translation>&amp;Keluarkan kata</translation>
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
        <translation>&amp;Cetak…</translation>
    </message>
    <message>
        <source>PD&amp;F…</source>
        <translation>PD&amp;F…</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>Words (drag to reorder)</source>
        <translation>Kata (seret untuk mengubah urutan)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Type a name for the list first.</source>
        <translation>Ketik nama daftar dulu.</translation>
    </message>
    <message>
        <source>There is a list named &quot;%1&quot; already.</source>
        <translation>Sudah ada daftar bernama &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The dictionary file is damaged, so its lists cannot be changed. Restore it from a backup (File &gt; Restore...).</source>
        <translation>Berkas kamus rusak, jadi daftarnya tidak dapat diubah. Pulihkan dari cadangan (Berkas &gt; Pulihkan...).</translation>
    </message>
    <message>
        <source>The list was changed by another program meanwhile. It is shown as it is now; nothing was changed.</source>
        <translation>Daftar diubah oleh program lain sementara itu. Daftar ditampilkan seperti sekarang; tidak ada yang diubah.</translation>
    </message>
    <message>
        <source>New list &apos;%1&apos;</source>
        <translation>Daftar baru &apos;%1&apos;</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; made. Pick words in the main window and add them with Ctrl+D.</source>
        <translation>Daftar &quot;%1&quot; sudah dibuat. Pilih kata di jendela utama dan tambahkan dengan Ctrl+D.</translation>
    </message>
    <message>
        <source>Choose a list to rename.</source>
        <translation>Pilih daftar yang akan diganti namanya.</translation>
    </message>
    <message>
        <source>Rename list &apos;%1&apos;</source>
        <translation>Ganti nama daftar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Choose a list to delete.</source>
        <translation>Pilih daftar yang akan dihapus.</translation>
    </message>
    <message>
        <source>Delete list &apos;%1&apos;</source>
        <translation>Hapus daftar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; deleted; Undo brings it back.</source>
        <translation>Daftar &quot;%1&quot; dihapus; Urungkan mengembalikannya.</translation>
    </message>
    <message>
        <source>Choose or make a list first.</source>
        <translation>Pilih atau buat daftar dulu.</translation>
    </message>
    <message>
        <source>Pick a word in the main window first.</source>
        <translation>Pilih kata di jendela utama dulu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the list already.</source>
        <translation>&quot;%1&quot; sudah ada di daftar.</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos; to list &apos;%2&apos;</source>
        <translation>Tambah &apos;%1&apos; ke daftar &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; added to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; ditambahkan ke &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Choose the words to take out of the list.</source>
        <translation>Pilih kata yang akan dikeluarkan dari daftar.</translation>
    </message>
    <message>
        <source>Remove words from list &apos;%1&apos;</source>
        <translation>Keluarkan kata dari daftar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Reorder list &apos;%1&apos;</source>
        <translation>Ubah urutan daftar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Choose a list to export.</source>
        <translation>Pilih daftar yang akan diekspor.</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Ekspor daftar</translation>
    </message>
    <message>
        <source>Word lists (*.tsv *.csv *.txt)</source>
        <translation>Daftar kata (*.tsv *.csv *.txt)</translation>
    </message>
    <message>
        <source>The list could not be written to %1: %2</source>
        <translation>Daftar tidak dapat ditulis ke %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) exported to %1.</source>
        <translation>
            <numerusform>%n kata diekspor ke %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Impor daftar</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>%1 holds no words.</source>
        <translation>%1 tidak berisi kata.</translation>
    </message>
    <message>
        <source>Import words for list &apos;%1&apos;</source>
        <translation>Impor kata untuk daftar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Import list &apos;%1&apos;</source>
        <translation>Impor daftar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>List &quot;%1&quot; imported: %2 word(s), %3 of them new to the dictionary, %4 row(s) rejected.</source>
        <translation>Daftar &quot;%1&quot; diimpor: %2 kata, %3 di antaranya baru bagi kamus, %4 baris ditolak.</translation>
    </message>
    <message>
        <source>Choose a list to print.</source>
        <translation>Pilih daftar yang akan dicetak.</translation>
    </message>
    <message>
        <source>Choose a list to save as PDF.</source>
        <translation>Pilih daftar yang akan disimpan sebagai PDF.</translation>
    </message>
    <message>
        <source>Save list as PDF</source>
        <translation>Simpan daftar sebagai PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumen PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>PDF tidak dapat ditulis ke %1: %2</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Disimpan sebagai %1.</translation>
    </message>
</context>
<context>
    <name>lessonlists::PractiseWindow</name>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Periksa</translation>
    </message>
    <message>
        <source>&amp;Reveal</source>
        <translation>&amp;Tunjukkan</translation>
    </message>
    <message>
        <source>I &amp;knew it</source>
        <translation>Saya &amp;tahu</translation>
    </message>
    <message>
        <source>&amp;Not yet</source>
        <translation>&amp;Belum</translation>
    </message>
    <message>
        <source>Practise</source>
        <translation>Latihan</translation>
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
        <translation>Arti → Ngoko</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Ketik jawaban lalu tekan Enter</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Kata:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Arah:</translation>
    </message>
    <message>
        <source>Words in each box:</source>
        <translation>Kata di tiap kotak:</translation>
    </message>
    <message>
        <source>The whole dictionary</source>
        <translation>Seluruh kamus</translation>
    </message>
    <message>
        <source>No words to practise in this direction.</source>
        <translation>Tidak ada kata untuk dilatih ke arah ini.</translation>
    </message>
    <message>
        <source>Done for today: no word is due.</source>
        <translation>Selesai untuk hari ini: tidak ada kata yang jatuh tempo.</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Benar: %1</translation>
    </message>
    <message>
        <source>Nearly: it is %1</source>
        <translation>Hampir: jawabannya %1</translation>
    </message>
    <message>
        <source>Not quite: it is %1</source>
        <translation>Belum tepat: jawabannya %1</translation>
    </message>
    <message>
        <source>Your progress could not be kept: %1</source>
        <translation>Kemajuan Anda tidak dapat disimpan: %1</translation>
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
        <translation>Arti</translation>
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
        <translation>Halaman %1 dari %2</translation>
    </message>
    <message>
        <source>The PDF could not be drawn.</source>
        <translation>PDF tidak dapat digambar.</translation>
    </message>
</context>
<context>
    <name>lorvaniDictionary</name>
    <message>
        <source>made %1 with %2 entries</source>
        <translation>%1 dibuat dengan %2 entri</translation>
    </message>
    <message>
        <source>%1 is already there; left as it is</source>
        <translation>%1 sudah ada; dibiarkan seperti adanya</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>tidak dapat menulis %1</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>tidak dapat membaca %1</translation>
    </message>
    <message>
        <source>Or, when it is in Windows-1252, give --encoding windows-1252.</source>
        <translation>Atau, bila berkas itu dalam Windows-1252, berikan --encoding windows-1252.</translation>
    </message>
    <message>
        <source>made %1 with %2 entries from %3</source>
        <translation>%1 dibuat dengan %2 entri dari %3</translation>
    </message>
    <message>
        <source>copied %1 to %2</source>
        <translation>%1 disalin ke %2</translation>
    </message>
    <message>
        <source>kept the old dictionary as %1</source>
        <translation>kamus lama disimpan sebagai %1</translation>
    </message>
    <message>
        <source>restored %1 from %2</source>
        <translation>%1 dipulihkan dari %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>tidak dapat menulis %1: %2</translation>
    </message>
    <message>
        <source>wrote %1 with %2 words</source>
        <translation>%1 ditulis dengan %2 kata</translation>
    </message>
    <message>
        <source>unknown list action &quot;%1&quot;; give show, export or pdf</source>
        <translation>tindakan daftar &quot;%1&quot; tidak dikenal; berikan show, export, atau pdf</translation>
    </message>
    <message>
        <source>list show takes no FILE</source>
        <translation>list show tidak menerima FILE</translation>
    </message>
    <message>
        <source>list %1 needs a FILE to write</source>
        <translation>list %1 memerlukan FILE untuk ditulis</translation>
    </message>
    <message>
        <source>no list named &quot;%1&quot; in %2</source>
        <translation>tidak ada daftar bernama &quot;%1&quot; di %2</translation>
    </message>
    <message>
        <source>wrote %1 words of &quot;%2&quot; to %3</source>
        <translation>%1 kata dari &quot;%2&quot; ditulis ke %3</translation>
    </message>
    <message>
        <source>Makes a new dictionary from a TSV word list, unless DATABASE is already there.</source>
        <translation>Membuat kamus baru dari daftar kata TSV, kecuali bila DATABASE sudah ada.</translation>
    </message>
    <message>
        <source>Adds the entries of a TSV or CSV word list to a dictionary, in one go: entries the
dictionary holds already (the same three forms) are skipped; when a row is rejected
nothing is added, unless --skip-rejected is given. --fill-details also fills the empty
details of entries already there from the list. The format follows the extension (.tsv,
.txt, .csv); a file that is not UTF-8 is read only when --encoding names its encoding.</source>
        <translation>Menambahkan entri daftar kata TSV atau CSV ke kamus, sekaligus: entri yang sudah
ada di kamus (ketiga bentuknya sama) dilewati; bila ada baris yang ditolak, tidak ada
yang ditambahkan, kecuali --skip-rejected diberikan. --fill-details juga mengisi rincian
kosong entri yang sudah ada dari daftar. Formatnya mengikuti ekstensi (.tsv, .txt,
.csv); berkas yang bukan UTF-8 hanya dibaca bila --encoding menyebut pengodeannya.</translation>
    </message>
    <message>
        <source>Writes every entry of a dictionary, with its details, to a TSV or CSV word list that
import reads back exactly. The format follows the extension (.tsv, .txt, .csv).</source>
        <translation>Menulis semua entri kamus, beserta rinciannya, ke daftar kata TSV atau CSV yang
dapat dibaca kembali persis oleh import. Formatnya mengikuti ekstensi (.tsv, .txt, .csv).</translation>
    </message>
    <message>
        <source>Writes every entry as a TSV word list on standard output.</source>
        <translation>Menulis semua entri sebagai daftar kata TSV ke keluaran standar.</translation>
    </message>
    <message>
        <source>Writes every entry as SQL INSERT statements on standard output.</source>
        <translation>Menulis semua entri sebagai pernyataan SQL INSERT ke keluaran standar.</translation>
    </message>
    <message>
        <source>Makes a new dictionary from one kept in the old Jet format; OLD is not changed.</source>
        <translation>Membuat kamus baru dari kamus berformat Jet lama; OLD tidak diubah.</translation>
    </message>
    <message>
        <source>Writes a consistent copy of a dictionary, also while the program has it open.</source>
        <translation>Menulis salinan kamus yang utuh, juga saat program sedang membukanya.</translation>
    </message>
    <message>
        <source>Replaces a dictionary&apos;s entries by those of a copy; the old file is kept as a dated copy.</source>
        <translation>Mengganti entri kamus dengan entri salinan; berkas lama disimpan sebagai salinan bertanggal.</translation>
    </message>
    <message>
        <source>Renders a Ngoko sentence in Krama, or with --alus in Krama Alus, word by word from the
dictionary; with --explain, one more line per word names the entry and the rules used.
Words the dictionary does not know are kept as typed. Reads the dictionary only.</source>
        <translation>Mengubah kalimat Ngoko ke Krama, atau dengan --alus ke Krama Alus, kata demi kata dari
kamus; dengan --explain, satu baris tambahan per kata menyebut entri dan aturan yang
dipakai. Kata yang tidak dikenal kamus dibiarkan seperti diketik. Kamus hanya dibaca.</translation>
    </message>
    <message>
        <source>Writes each Latin TEXT in Javanese script by the school rules, one line each; with
--latin, reads each TEXT in Javanese script back as the folded Latin the search compares.</source>
        <translation>Menulis setiap TEXT Latin dalam aksara Jawa menurut aturan sekolah, satu baris per TEXT;
dengan --latin, membaca setiap TEXT beraksara Jawa kembali sebagai Latin sederhana yang
dibandingkan pencarian.</translation>
    </message>
    <message>
        <source>show writes the words of the lesson list named LIST as a TSV word list on standard
output; export writes them to FILE as a word list (the format follows the extension);
pdf writes FILE as an A4 table of the list, or with --worksheet as a worksheet with that
column left empty.</source>
        <translation>show menulis kata-kata daftar pelajaran bernama LIST sebagai daftar kata TSV ke keluaran
standar; export menulisnya ke FILE sebagai daftar kata (formatnya mengikuti ekstensi);
pdf menulis FILE sebagai tabel A4 dari daftar itu, atau dengan --worksheet sebagai lembar
kerja dengan kolom itu dikosongkan.</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>penggunaan:</translation>
    </message>
    <message>
        <source>lorvani-dictionary makes, fills, reads, checks and converts Lorvani dictionary files.</source>
        <translation>lorvani-dictionary membuat, mengisi, membaca, memeriksa, dan mengubah berkas kamus Lorvani.</translation>
    </message>
    <message>
        <source>A TSV word list has the header line ngoko&lt;TAB&gt;krama_madya&lt;TAB&gt;krama_inggil, then any of
the detail columns krama_andhap, indonesian, english, example, example_krama, note,
source; columns are read by their header name. Tabs, line breaks and backslashes in
values are written \t, \n, \r and \\. A CSV word list is what spreadsheets write:
UTF-8, comma or semicolon separated, quoted where needed.

Exit status: 0 done, 1 refused (the reason is on standard error), 2 not understood.</source>
        <translation>Daftar kata TSV memiliki baris judul ngoko&lt;TAB&gt;krama_madya&lt;TAB&gt;krama_inggil, lalu kolom
rincian mana pun dari krama_andhap, indonesian, english, example, example_krama, note,
source; kolom dibaca menurut nama judulnya. Tab, pindah baris, dan garis miring terbalik
dalam nilai ditulis \t, \n, \r, dan \\. Daftar kata CSV adalah yang ditulis lembar kerja:
UTF-8, dipisah koma atau titik koma, diberi tanda petik bila perlu.

Status keluar: 0 selesai, 1 ditolak (alasannya di galat standar), 2 tidak dipahami.</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot;; give --format tsv or csv</source>
        <translation>format &quot;%1&quot; tidak dikenal; berikan --format tsv atau csv</translation>
    </message>
    <message>
        <source>cannot tell the format of %1 from its name (.tsv, .txt or .csv); give --format tsv or csv</source>
        <translation>format %1 tidak dapat diketahui dari namanya (.tsv, .txt, atau .csv); berikan --format tsv atau csv</translation>
    </message>
    <message>
        <source>unknown encoding &quot;%1&quot;; give --encoding utf-8 or windows-1252</source>
        <translation>pengodean &quot;%1&quot; tidak dikenal; berikan --encoding utf-8 atau windows-1252</translation>
    </message>
    <message>
        <source>unknown column &quot;%1&quot;; give --worksheet ngoko, krama-madya, krama-inggil or meaning</source>
        <translation>kolom &quot;%1&quot; tidak dikenal; berikan --worksheet ngoko, krama-madya, krama-inggil, atau meaning</translation>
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
        <translation>Melaporkan entri ganda, ejaan campuran, bentuk di kolom yang salah, catatan yang ditulis
di dalam bentuk, spasi kosong, ê atau ě, dan kata yang taling atau pepetnya ditandai
berbeda dari kamus baku, serta, bila daftar memuat arti, entri tanpa arti bahasa
Indonesia atau Inggris, di kamus atau daftar kata TSV; keluar dengan 1 bila menemukannya.
Dengan kutipan daftar itu (--sources, atau sources.tsv di folder yang sama bila ada;
baris kata Ngoko&lt;TAB&gt;krama / krama inggil[ / krama andhap]&lt;TAB&gt;karya yang dikutip)
juga dilaporkan entri yang tidak dikutip baris mana pun, baris yang bentuknya bukan
bentuk entrinya, dan baris untuk kata yang tidak ada di daftar; tanpa kutipan itu,
kutipan tidak diperiksa.</translation>
    </message>
    <message>
        <source>entry %1: %2</source>
        <translation>entri %1: %2</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>tidak ada entri</translation>
    </message>
    <message>
        <source>rules: %1</source>
        <translation>aturan: %1</translation>
    </message>
    <message>
        <source>alternatives: %1</source>
        <translation>pilihan lain: %1</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot; in Javanese script</source>
        <translation>tidak dapat menulis &quot;%1&quot; dalam aksara Jawa</translation>
    </message>
    <message numerus="yes">
        <source>nothing imported: %n rows rejected; mend them, or give --skip-rejected to import the rest</source>
        <translation>
            <numerusform>tidak ada yang diimpor: %n baris ditolak; perbaiki baris itu, atau berikan --skip-rejected untuk mengimpor sisanya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>added %n entries from %1; skipped %2 already there</source>
        <translation>
            <numerusform>%n entri ditambahkan dari %1; %2 yang sudah ada dilewati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>added %n entries from %1; skipped %2 already there and %3 rejected</source>
        <translation>
            <numerusform>%n entri ditambahkan dari %1; %2 yang sudah ada dan %3 yang ditolak dilewati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the added entries have an empty form</source>
        <translation>
            <numerusform>%n entri yang ditambahkan memiliki bentuk kosong</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>filled empty details of %n entries already there</source>
        <translation>
            <numerusform>rincian kosong dari %n entri yang sudah ada telah diisi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries already there lack details the list brings; give --fill-details to fill them</source>
        <translation>
            <numerusform>%n entri yang sudah ada belum memiliki rincian yang dibawa daftar; berikan --fill-details untuk mengisinya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mainwindow::DetailsPanel</name>
    <message>
        <source>The web browser could not be started to open %1.</source>
        <translation>Peramban web tidak dapat dijalankan untuk membuka %1.</translation>
    </message>
</context>
<context>
    <name>mainwindow::DictionaryFolder</name>
    <message>
        <source>Copy path</source>
        <translation>Salin jalur</translation>
    </message>
    <message>
        <source>The dictionary&apos;s folder cannot be opened: there is no file manager to show it. The folder is:

%1</source>
        <translation>Folder kamus tidak dapat dibuka: tidak ada pengelola berkas untuk menampilkannya. Foldernya:

%1</translation>
    </message>
</context>
<context>
    <name>mainwindow::EditorTextEdit</name>
    <message>
        <source>
[… %1 more characters: not shown, kept as stored]</source>
        <translation>
[… %1 karakter lagi: tidak ditampilkan, disimpan apa adanya]</translation>
    </message>
    <message>
        <source>Too long to edit here; kept whole.</source>
        <translation>Terlalu panjang untuk diubah di sini; disimpan utuh.</translation>
    </message>
    <message>
        <source>Text too long: at most %1 characters in a field.</source>
        <translation>Teks terlalu panjang: paling banyak %1 karakter per kolom.</translation>
    </message>
</context>
<context>
    <name>mainwindow::SearchPane</name>
    <message>
        <source>Did you mean: %1?</source>
        <translation>Maksud Anda: %1?</translation>
    </message>
</context>
<context>
    <name>mainwindow::StartupFailure</name>
    <message>
        <source>The dictionary %1 is not in the program&apos;s folder. Press Restore… to put a backup of it there.</source>
        <translation>Kamus %1 tidak ada di folder program. Tekan Pulihkan… untuk menaruh cadangannya di sana.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file but a folder, a device or a named pipe, so it cannot be a dictionary. Rename it or move it away, then start Lorvani again.</source>
        <translation>%1 bukan berkas biasa, melainkan folder, perangkat, atau pipa, jadi tidak dapat menjadi kamus. Ganti namanya atau pindahkan, lalu jalankan Lorvani lagi.</translation>
    </message>
    <message>
        <source>%1 is not a Lorvani dictionary (it is empty or of another kind). Press Restore… to replace it with a backup; the file is kept beside it.</source>
        <translation>%1 bukan kamus Lorvani (kosong atau berformat lain). Tekan Pulihkan… untuk menggantinya dengan cadangan; berkas itu disimpan di sebelahnya.</translation>
    </message>
    <message>
        <source>The dictionary %1 is damaged. Nothing was written to it. Press Restore… to put back a backup; the damaged file is kept beside it.</source>
        <translation>Kamus %1 rusak. Tidak ada yang ditulis ke dalamnya. Tekan Pulihkan… untuk memulihkan cadangan; kamus yang rusak disimpan di sebelahnya.</translation>
    </message>
    <message>
        <source>The dictionary %1 is locked by another program. Close that program, then start Lorvani again.</source>
        <translation>Kamus %1 sedang dikunci program lain. Tutup program itu, lalu jalankan Lorvani lagi.</translation>
    </message>
    <message>
        <source>The last save to %1 was cut off, and the file %1-journal beside it cannot be read or used. Make sure the program&apos;s folder can be written to, then start Lorvani again. Do not delete the -journal file.</source>
        <translation>Penyimpanan terakhir ke %1 terputus, dan berkas %1-journal di sebelahnya tidak dapat dibaca atau dipakai. Pastikan folder program dapat ditulisi, lalu jalankan Lorvani lagi. Jangan hapus berkas -journal itu.</translation>
    </message>
    <message>
        <source>The dictionary %1 cannot be opened. Check that the file and its folder can be read and written, then start Lorvani again.</source>
        <translation>Kamus %1 tidak dapat dibuka. Periksa apakah berkas dan foldernya dapat dibaca dan ditulisi, lalu jalankan Lorvani lagi.</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Pulihkan…</translation>
    </message>
    <message>
        <source>Beside the dictionary %1 lay %2, left by a save that was cut off. It does not belong to this file (perhaps a backup was copied over it): played back, it would damage the dictionary. The dictionary is left exactly as it was, and the journal is set aside as %3.

%4

(%5)</source>
        <translation>Di sebelah kamus %1 ada berkas %2 dari penyimpanan yang terputus. Berkas itu bukan milik kamus ini (mungkin cadangan disalin ke atasnya): bila dipakai, kamus menjadi rusak. Kamus dibiarkan persis seperti adanya, dan jurnal itu disisihkan sebagai %3.

%4

(%5)</translation>
    </message>
</context>
<context>
    <name>sentencehelper::RuleTexts</name>
    <message>
        <source>several words matched as one entry</source>
        <translation>beberapa kata dicocokkan sebagai satu entri</translation>
    </message>
    <message>
        <source>di- becomes dipun-</source>
        <translation>di- menjadi dipun-</translation>
    </message>
    <message>
        <source>-e / -ne becomes -ipun / -nipun</source>
        <translation>-e / -ne menjadi -ipun / -nipun</translation>
    </message>
    <message>
        <source>-ake becomes -aken</source>
        <translation>-ake menjadi -aken</translation>
    </message>
    <message>
        <source>-ku becomes kula, a word of its own</source>
        <translation>-ku menjadi kula, kata tersendiri</translation>
    </message>
    <message>
        <source>-mu becomes sampeyan (Krama Alus: panjenengan)</source>
        <translation>-mu menjadi sampeyan (Krama Alus: panjenengan)</translation>
    </message>
    <message>
        <source>dak- / tak- becomes kula before the root</source>
        <translation>dak- / tak- menjadi kula di depan kata dasar</translation>
    </message>
    <message>
        <source>kok- / ko- becomes sampeyan (Krama Alus: panjenengan) before the root</source>
        <translation>kok- / ko- menjadi sampeyan (Krama Alus: panjenengan) di depan kata dasar</translation>
    </message>
    <message>
        <source>command -en / -a: the one spoken to, then the root</source>
        <translation>perintah -en / -a: orang yang diajak bicara, lalu kata dasar</translation>
    </message>
    <message>
        <source>command -na: the one spoken to, then the root with -aken</source>
        <translation>perintah -na: orang yang diajak bicara, lalu kata dasar dengan -aken</translation>
    </message>
    <message>
        <source>pronoun: aku becomes kula, kowe sampeyan (Krama Alus: panjenengan)</source>
        <translation>kata ganti: aku menjadi kula, kowe menjadi sampeyan (Krama Alus: panjenengan)</translation>
    </message>
    <message>
        <source>Krama Inggil: the respected person acts, or it is theirs</source>
        <translation>Krama Inggil: orang yang dihormati yang berbuat, atau miliknya</translation>
    </message>
    <message>
        <source>humble form (krama andhap): the speaker acts toward a respected person</source>
        <translation>bentuk andhap (krama andhap): pembicara berbuat kepada orang yang dihormati</translation>
    </message>
    <message>
        <source>no Krama Inggil for the speaker&apos;s own words</source>
        <translation>tanpa Krama Inggil untuk kata milik pembicara sendiri</translation>
    </message>
    <message>
        <source>a name, kept as typed</source>
        <translation>nama, dibiarkan seperti diketik</translation>
    </message>
    <message>
        <source>a number, kept as typed</source>
        <translation>angka, dibiarkan seperti diketik</translation>
    </message>
    <message>
        <source>not in the dictionary, kept as typed</source>
        <translation>tidak ada di kamus, dibiarkan seperti diketik</translation>
    </message>
</context>
<context>
    <name>sentencehelper::SentenceHelperWindow</name>
    <message>
        <source>Sentence helper</source>
        <translation>Pembantu kalimat</translation>
    </message>
    <message>
        <source>Type or paste Ngoko here, one or more sentences.</source>
        <translation>Ketik atau tempel kalimat Ngoko di sini, satu atau lebih.</translation>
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
        <translation>Salin hasil ini ke papan klip</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; from &lt;i&gt;%2&lt;/i&gt;</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; dari &lt;i&gt;%2&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Entry %1: %2</source>
        <translation>Entri %1: %2</translation>
    </message>
    <message>
        <source>the entry&apos;s Krama form</source>
        <translation>bentuk Krama entri ini</translation>
    </message>
    <message>
        <source>Click to look it up; right-click to add it as a new entry.</source>
        <translation>Klik untuk mencarinya; klik kanan untuk menambahkannya sebagai entri baru.</translation>
    </message>
    <message>
        <source>Also: %1. Click to choose.</source>
        <translation>Juga: %1. Klik untuk memilih.</translation>
    </message>
    <message>
        <source>&amp;Look up “%1”</source>
        <translation>&amp;Cari “%1”</translation>
    </message>
    <message>
        <source>&amp;New entry “%1”…</source>
        <translation>Entri &amp;baru “%1”…</translation>
    </message>
</context>
<context>
    <name>services::DataLocations</name>
    <message>
        <source>No dictionary found.
Looked in:</source>
        <translation>Kamus tidak ditemukan.
Dicari di:</translation>
    </message>
</context>
<context>
    <name>services::FailureGuard</name>
    <message>
        <source>Unknown failure</source>
        <translation>Kegagalan tak dikenal</translation>
    </message>
</context>
<context>
    <name>services::MessageBoxes</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Galat waktu jalan &apos;%1&apos;:

%2</translation>
    </message>
</context>
<context>
    <name>tools::DictionaryCheck</name>
    <message>
        <source>humble form</source>
        <translation>bentuk andhap</translation>
    </message>
    <message>
        <source>example</source>
        <translation>contoh</translation>
    </message>
    <message>
        <source>Krama example</source>
        <translation>contoh Krama</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>tidak dapat membaca %1</translation>
    </message>
    <message>
        <source>%1 field is empty</source>
        <translation>kolom %1 kosong</translation>
    </message>
    <message>
        <source>%1 field %2 has blanks at its start or end</source>
        <translation>kolom %1 %2 diawali atau diakhiri spasi</translation>
    </message>
    <message>
        <source>%1 field %2 writes %3 where the dictionary writes %4</source>
        <translation>kolom %1 %2 menulis %3, padahal kamus menulis %4</translation>
    </message>
    <message>
        <source>Ngoko word entered twice, also %1</source>
        <translation>kata Ngoko dimasukkan dua kali, juga %1</translation>
    </message>
    <message>
        <source>Krama Madya field holds the Krama Inggil word %1</source>
        <translation>kolom Krama Madya memuat kata Krama Inggil %1</translation>
    </message>
    <message>
        <source>%1 field %2 names a humble form in a note; it belongs in the humble form (krama_andhap)</source>
        <translation>kolom %1 %2 menyebut bentuk andhap dalam catatan; tempatnya di bentuk andhap (krama_andhap)</translation>
    </message>
    <message>
        <source>%1 field %2 holds a note in brackets; it belongs in the note</source>
        <translation>kolom %1 %2 memuat catatan dalam kurung; tempatnya di catatan</translation>
    </message>
    <message>
        <source>Krama Madya field holds the humble (andhap) word %1; it belongs in the humble form (krama_andhap)</source>
        <translation>kolom Krama Madya memuat kata andhap %1; tempatnya di bentuk andhap (krama_andhap)</translation>
    </message>
    <message>
        <source>Krama Inggil field holds the humble (andhap) word %1</source>
        <translation>kolom Krama Inggil memuat kata andhap %1</translation>
    </message>
    <message>
        <source>%1 %2 writes %3; taling is written &quot;é&quot; or &quot;è&quot;, pepet plain &quot;e&quot;</source>
        <translation>%1 %2 menulis %3; taling ditulis &quot;é&quot; atau &quot;è&quot;, pepet cukup &quot;e&quot;</translation>
    </message>
    <message>
        <source>%1 %2 writes %3 where the dictionary writes %4</source>
        <translation>%1 %2 menulis %3, padahal kamus menulis %4</translation>
    </message>
    <message>
        <source>has no meaning, neither Indonesian nor English</source>
        <translation>tidak punya arti, baik bahasa Indonesia maupun bahasa Inggris</translation>
    </message>
    <message>
        <source>has no Indonesian meaning</source>
        <translation>tidak punya arti bahasa Indonesia</translation>
    </message>
    <message>
        <source>has no English meaning</source>
        <translation>tidak punya arti bahasa Inggris</translation>
    </message>
    <message>
        <source>no line of %1 cites the entry (its Ngoko word written exactly as here)</source>
        <translation>tidak ada baris %1 yang mengutip entri ini (kata Ngoko-nya ditulis persis seperti di sini)</translation>
    </message>
    <message>
        <source>%1, line %2 gives the forms %3 where the entry has %4</source>
        <translation>%1, baris %2 memberi bentuk %3, padahal entrinya %4</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, baris %2</translation>
    </message>
    <message>
        <source>cites a Ngoko word the dictionary does not hold</source>
        <translation>mengutip kata Ngoko yang tidak ada di kamus</translation>
    </message>
    <message>
        <source>is cited now: take it off the list of entries awaiting a citation</source>
        <translation>sekarang sudah dikutip: hapus dari daftar entri yang menunggu kutipan</translation>
    </message>
    <message>
        <source>is not in the dictionary: take it off the list of entries awaiting a citation</source>
        <translation>tidak ada di kamus: hapus dari daftar entri yang menunggu kutipan</translation>
    </message>
    <message>
        <source>a save to %1 was cut off and its journal is not played back yet; start Lorvani on it first, then check it</source>
        <translation>penyimpanan ke %1 terputus dan jurnalnya belum dijalankan ulang; buka dulu dengan Lorvani, lalu periksa</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, baris %2: %3</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entri %1</translation>
    </message>
    <message>
        <source>there is no list of sources %1</source>
        <translation>tidak ada daftar sumber %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n entries</source>
        <translation>
            <numerusform>%1: %n entri</numerusform>
        </translation>
    </message>
    <message>
        <source>with the citations of %1</source>
        <translation>dengan kutipan dari %1</translation>
    </message>
    <message numerus="yes">
        <source>(%n awaiting a citation, listed in %1)</source>
        <translation>
            <numerusform>(%n menunggu kutipan, tercantum di %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation>tidak ditemukan masalah</translation>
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
        <translation>seharusnya kata Ngoko, bentuk-bentuknya, dan karya yang dikutip, dipisahkan tab</translation>
    </message>
    <message>
        <source>the forms are written &quot;krama / krama inggil&quot;, then &quot; / krama andhap&quot; when there is a humble form</source>
        <translation>bentuknya ditulis &quot;krama / krama inggil&quot;, lalu &quot; / krama andhap&quot; bila ada bentuk andhap</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>tidak dapat membaca %1</translation>
    </message>
    <message>
        <source>expected a Ngoko word, then what was looked for</source>
        <translation>seharusnya kata Ngoko, lalu apa yang sudah dicari</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, baris %2: %3</translation>
    </message>
</context>
<context>
    <name>wordlists::RejectionText</name>
    <message>
        <source>not valid UTF-8</source>
        <translation>bukan UTF-8 yang sah</translation>
    </message>
    <message>
        <source>no Krama Madya and no Krama Inggil: a row needs three forms</source>
        <translation>tanpa Krama Madya dan tanpa Krama Inggil: satu baris perlu tiga bentuk</translation>
    </message>
    <message>
        <source>no Krama Inggil: a row needs three forms</source>
        <translation>tanpa Krama Inggil: satu baris perlu tiga bentuk</translation>
    </message>
    <message numerus="yes">
        <source>%n fields: the header names %1 columns</source>
        <translation>
            <numerusform>%n isian: baris judul menyebut %1 kolom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields: a row has three (Ngoko, Krama Madya, Krama Inggil)</source>
        <translation>
            <numerusform>%n isian: satu baris berisi tiga (Ngoko, Krama Madya, Krama Inggil)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wordlists::StarterDictionary</name>
    <message>
        <source>cannot read %1</source>
        <translation>tidak dapat membaca %1</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, baris %2: %3</translation>
    </message>
</context>
<context>
    <name>wordlists::WordListReader</name>
    <message>
        <source>save it as UTF-8 (in a spreadsheet: &quot;CSV UTF-8&quot;; in a text editor: encoding UTF-8) and import it again</source>
        <translation>simpan sebagai UTF-8 (di lembar kerja: &quot;CSV UTF-8&quot;; di penyunting teks: pengodean UTF-8) lalu impor lagi</translation>
    </message>
    <message>
        <source>the file is in UTF-16, not UTF-8; %1.</source>
        <translation>berkas ini dalam UTF-16, bukan UTF-8; %1.</translation>
    </message>
    <message>
        <source>the file is not in UTF-8 (line %1 holds a character in another encoding); %2.</source>
        <translation>berkas ini bukan UTF-8 (baris %1 memuat karakter dalam pengodean lain); %2.</translation>
    </message>
    <message>
        <source>the header names a column &quot;%1&quot; that a word list does not have; the columns are ngoko, krama_madya, krama_inggil, krama_andhap, indonesian, english, example, example_krama, note and source.</source>
        <translation>baris judul menyebut kolom &quot;%1&quot; yang tidak ada dalam daftar kata; kolomnya adalah ngoko, krama_madya, krama_inggil, krama_andhap, indonesian, english, example, example_krama, note, dan source.</translation>
    </message>
    <message>
        <source>the header names the column &quot;%1&quot; twice.</source>
        <translation>baris judul menyebut kolom &quot;%1&quot; dua kali.</translation>
    </message>
    <message>
        <source>line %1: a quoted field starts here and is never closed, so the rest of the file cannot be read; nothing was imported.</source>
        <translation>baris %1: isian bertanda kutip dimulai di sini dan tidak pernah ditutup, sehingga sisa berkas tidak dapat dibaca; tidak ada yang diimpor.</translation>
    </message>
</context>
</TS>

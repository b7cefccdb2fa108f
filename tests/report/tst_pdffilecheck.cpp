/*
 * Checks PdfFileCheck::isComplete() against small hand-made files. Each row gives a body and a
 * tail; the test joins them, puts the body's size into the tail as the table offset, writes the
 * result and compares the verdict.
 */
#include "pdffilecheck.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPdfFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void isComplete_data();
    void isComplete();

private:
    QTemporaryDir m_dir;
};

void TestPdfFileCheck::isComplete_data()
{
    QTest::addColumn<QByteArray>("body"); // before the cross-reference table
    QTest::addColumn<QByteArray>("tail"); // from the table on; %1 is its offset
    QTest::addColumn<bool>("complete");
    const QByteArray table = "xref\n0 1\n0000000000 65535 f \ntrailer\n<<\n/Size 1\n>>\nstartxref\n%1 \n%%EOF\n";
    QTest::newRow("whole") << QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n") << table << true;
    // Compressed streams end right before the table; their bytes include NULs.
    QTest::newRow("stream bytes with NULs before the trailer")
        << QByteArray("%PDF-1.4\nstream\n") + QByteArray(3, '\0') + "\xff\nendstream\n" << table << true;
    QTest::newRow("cut short") << QByteArray("%PDF-1.4\n1 0 obj\n") << QByteArray("xref\n0 1\n") << false;
    // This tail has no %1, so its offset stays 3 while the table starts at byte 9, right after the
    // 9-byte body.
    QTest::newRow("offset beside the table")
        << QByteArray("%PDF-1.4\n") << QByteArray("xref\ntrailer\nstartxref\n3\n%%EOF\n") << false;
}

void TestPdfFileCheck::isComplete()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, tail);
    QFETCH(bool, complete);
    const QString path = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(body + tail.replace("%1", QByteArray::number(body.size())));
    // Closed before the check so that buffered bytes are in the file when the path is read.
    file.close();
    QCOMPARE(PdfFileCheck::isComplete(path), complete);
}

QTEST_GUILESS_MAIN(TestPdfFileCheck)
#include "tst_pdffilecheck.moc"

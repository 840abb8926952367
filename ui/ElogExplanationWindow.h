#pragma once
// The explanation window that closes an electronic-log run: where the file
// is, what it looks like, and its path on the clipboard.

#include <QDialog>

class QLabel;
class QPushButton;

class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(const QString& programFolder, QWidget* parent = nullptr);

    // Fills the labels and puts the log's path on the clipboard.
    void Form_Load();
    void Command1_Click();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    QString m_programFolder;
};

#pragma once
// The explanation window that closes an electronic-log run: where the file
// is, what it looks like, and its path on the clipboard.

#include <QDialog>

class QLabel;
class QPushButton;

class ElogExplanationWindow : public QDialog {
    Q_OBJECT
public:
    explicit ElogExplanationWindow(const QString& programFolder, QWidget* parent = nullptr);

    // Fills the labels and puts the log's path on the clipboard.
    void load();
    void acknowledge();

    QLabel* headingLabel = nullptr;
    QLabel* pathLabel = nullptr;
    QLabel* explanationLabel = nullptr;
    QPushButton* okButton = nullptr;

private:
    QString m_programFolder;
};

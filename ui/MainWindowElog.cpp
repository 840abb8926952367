#include "ui/MainWindow.h"

#include "elog/ElogTexts.h"
#include "ui/ElogExplanationWindow.h"
#include "elog/ElogWriter.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QDir>

namespace T = ElogTexts;

namespace {

bool checked(const QCheckBox* box)
{
    // The grey state does not count.
    return box && box->checkState() == Qt::Checked;
}

} // namespace

bool MainWindow::ElogWriteRecord(const Record& record)
{
    // A run stops at the first failure, so a record after one belongs to a
    // new run, which starts a new log.
    if (m_elogWriter && m_elogWriter->failed())
        m_elogWriter.reset();
    if (!m_elogWriter) {
        // The user's data folder is made on first use; the family's folder is there.
        if (!m_model->family())
            QDir().mkpath(m_model->outputFolder());
        // The remarks items stay usable during a run: read them for every record.
        m_elogWriter = std::make_shared<ElogWriter>(m_model->outputFolder(), m_model->applicantCallsign(), [this] {
            ElogRemarks r;
            r.Band = checked(Band);
            r.Mode = checked(Mode);
            r.Qra = checked(Qra);
            r.Qth = checked(Qth);
            r.Rmk1 = checked(Rmk1);
            r.Rmk2 = checked(Rmk2);
            r.Jcc = checked(Jcc);
            r.GL = checked(GL);
            r.contactNumber = checked(contactNumber);
            return r;
        });
    }
    if (m_elogWriter->ElogWriteRecord(record))
        return true;
    platform().messageBox(m_elogWriter->errorString());
    return false;
}

void MainWindow::ElogFinish()
{
    const std::shared_ptr<ElogWriter> log = std::move(m_elogWriter);
    if (!log) {
        platform().messageBox(T::NothingWritten);
        return;
    }
    const bool toldAlready = log->failed();
    switch (log->ElogFinish()) {
    case ElogWriter::Finish::NothingWritten:
        platform().messageBox(T::NothingWritten);
        return;
    case ElogWriter::Finish::Failed:
        if (!toldAlready)
            platform().messageBox(log->errorString());
        return;
    case ElogWriter::Finish::Complete:
        break;
    }
    if (log->unmappableLines() > 0) {
        const qint64 first = log->firstUnmappableLine();
        platform().messageBox(T::Unmappable.arg(log->unmappableLines())
                                  .arg(first == 0 ? T::UnmappableHeader : T::UnmappableRecord.arg(first)));
    }
    ElogExplanationWindow form3(m_model->outputFolder(), this);
    form3.load();
    platform().showModal(form3);
}

#include "windows/Form1.h"

#include "elog/ElogTexts.h"
#include "windows/Form3.h"
#include "elog/Module2.h"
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

bool Form1::ElogWriteRecord(const Record& record)
{
    // A run stops at the first failure, so a record after one belongs to a
    // new run, which starts a new log.
    if (m_module2 && m_module2->failed())
        m_module2.reset();
    if (!m_module2) {
        // The user's data folder is made on first use; the family's folder is there.
        if (!m_model->family())
            QDir().mkpath(m_model->outputFolder());
        // The remarks items stay usable during a run: read them for every record.
        m_module2 = std::make_shared<Module2>(m_model->outputFolder(), m_model->applicantCallsign(), [this] {
            ElogRemarks r;
            r.Band = checked(Band);
            r.Mode = checked(Mode);
            r.Qra = checked(Qra);
            r.Qth = checked(Qth);
            r.Rmk1 = checked(Rmk1);
            r.Rmk2 = checked(Rmk2);
            r.Jcc = checked(Jcc);
            r.GL = checked(GL);
            r.kousinbangou = checked(kousinbangou);
            return r;
        });
    }
    if (m_module2->ElogWriteRecord(record))
        return true;
    platform().messageBox(m_module2->errorString());
    return false;
}

void Form1::ElogFinish()
{
    const std::shared_ptr<Module2> log = std::move(m_module2);
    if (!log) {
        platform().messageBox(T::NothingWritten);
        return;
    }
    const bool toldAlready = log->failed();
    switch (log->ElogFinish()) {
    case Module2::Finish::NothingWritten:
        platform().messageBox(T::NothingWritten);
        return;
    case Module2::Finish::Failed:
        if (!toldAlready)
            platform().messageBox(log->errorString());
        return;
    case Module2::Finish::Complete:
        break;
    }
    if (log->unmappableLines() > 0) {
        const qint64 first = log->firstUnmappableLine();
        platform().messageBox(T::Unmappable.arg(log->unmappableLines())
                                  .arg(first == 0 ? T::UnmappableHeader : T::UnmappableRecord.arg(first)));
    }
    Form3 form3(m_model->outputFolder(), this);
    form3.Form_Load();
    platform().showModal(form3);
}

#ifndef SHOWDKFILEINFOWIDGET_H
#define SHOWDKFILEINFOWIDGET_H

#include "fileheader.h"

#include <QWidget>

class DkPileInfoWidget;
class QGroupBox;
class QScrollArea;
class QVBoxLayout;

// The group "钻孔信息" holding the hole information of the open single-hole
// file in a scroll area; the form's notifications go on under the same names.
class ShowDkFileInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ShowDkFileInfoWidget(QWidget *parent = nullptr);

    void setFileHeader(const FileHeaderPtr &fileHeader);
    void updateAllParams(bool enable);
    // The form keeps what it shows until the next header.
    void clearData() {}
    DkPileInfoWidget *pileInfoWidget() const { return m_pPileInfoWidget; }

signals:
    void projectNameChanged();
    void workNameChanged();
    void detectUnitChanged();
    void detectNameChanged();
    void detectDataChanged();
    void detectDepthChanged(int stepCount);
    void pileNumChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    QVBoxLayout *m_pLayout;
    QGroupBox *m_pGroupBoxPileInfo;
    QVBoxLayout *m_pGroupLayout;
    QScrollArea *m_pScrollArea;
    DkPileInfoWidget *m_pPileInfoWidget;
};

#endif // SHOWDKFILEINFOWIDGET_H

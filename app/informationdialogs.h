#ifndef INFORMATIONDIALOGS_H
#define INFORMATIONDIALOGS_H

#include "fileheader.h"
#include "filekind.h"

#include <memory>

class CqSampleInfoDlg;
class DialogRunner;
class DkSampleInfoDlg;
class HvrPileInfoDlg;
class HvrProjectInfoDlg;
class HvrSampleInfoDlg;
class PointCorrections;
class PointListEditing;
class StrengthEditing;

// The dialogs of the Information commands. Each is answered here, on the
// header of the open file's kind; what the answer changes is done by the
// editing controller of that kind.
class InformationDialogs
{
public:
    struct Parts
    {
        DialogRunner *dialogs = nullptr;
        // Shared by cross-hole and single-hole files.
        FileHeaderPtr pointHeader;
        FileHeaderPtr strengthHeader;
        PointCorrections *corrections = nullptr;
        // Tells the dialogs which detected depths the points can follow.
        PointListEditing *lists = nullptr;
        StrengthEditing *strengthEditing = nullptr;
    };

    explicit InformationDialogs(const Parts &parts);
    ~InformationDialogs();

    void showProject(FileKind kind);
    // Cross-hole files only.
    void showPile();
    void showSample(FileKind kind);

private:
    void prepareSingleHoleDialog();
    void showSingleHoleProject();
    void showCrossHoleProject();
    void showSingleHoleSample();
    void showCrossHoleSample();
    void showStrengthParameters();

    Parts m_parts;
    std::unique_ptr<HvrProjectInfoDlg> m_crossHoleProject;
    std::unique_ptr<HvrPileInfoDlg> m_pile;
    std::unique_ptr<HvrSampleInfoDlg> m_crossHoleSample;
    std::unique_ptr<DkSampleInfoDlg> m_singleHoleSample;
    std::unique_ptr<CqSampleInfoDlg> m_strengthSample;
};

#endif // INFORMATIONDIALOGS_H

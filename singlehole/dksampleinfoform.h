/*
 * Declares the form object that owns the layout of the dialog in its fields: the layouts, the
 * group boxes and the labels and edits in them. The widget pointers are public, so the dialog's
 * code reads and writes the edits directly through them. The build is split by group into private
 * steps, and the texts have a method of their own. Slot binding goes by object name at run time,
 * so a widget or slot renamed on one side only still compiles but no longer connects.
 */
#ifndef DKSAMPLEINFOFORM_H
#define DKSAMPLEINFOFORM_H

// Forward declarations are enough because the class holds only pointers. Code that calls into a
// widget must include that widget's own Qt header.
class QCheckBox;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The widgets of the single-hole test-parameter dialog, built by hand. Its
// texts keep the translation context dkSampleInfoDlg, under which the
// translations are filed.
class DkSampleInfoForm
{
public:
    // The pointers have no initialisers and the class has no destructor: a plainly constructed
    // form holds indeterminate values until the build assigns them, and destroying it frees no
    // widget.
    QGridLayout *gridLayout;
    QWidget *widgetNewProject;
    QVBoxLayout *verticalLayout;
    QGroupBox *groupBoxNewProject;
    QGridLayout *gridLayout_2;
    QLabel *labelProjectName;
    QLineEdit *lEditProjectName;
    QLabel *labelWorkName;
    QLineEdit *lEditWorkName;
    QLabel *labelPilingNumber;
    QLineEdit *lEditPilingNumber;
    QLabel *labelDetectUnit;
    QLineEdit *lEditDetectUnit;
    QLabel *labelDetectName;
    QLineEdit *lEditDetectName;
    QWidget *widgetSysConfig;
    QVBoxLayout *verticalLayout_2;
    QGroupBox *groupBoxSysConfig;
    QGridLayout *gridLayout_3;
    QLabel *labelEncodeSpace;
    QLineEdit *lEditEncodeSpace;
    QLabel *labelSamplePeriodName;
    QLineEdit *lEditSamplePeriod;
    QLabel *labelEmitVoltageName;
    QLineEdit *lEditEmitVoltage;
    QLabel *labelSamplePointsName;
    QLineEdit *lEditSamplePoints;
    QLabel *labelEmitPulseWidth;
    QLineEdit *editEmitPulseWidth;
    QCheckBox *checkBoxIsFilter;
    QWidget *widgetPileInfo;
    QVBoxLayout *verticalLayout_3;
    QGroupBox *groupBoxPileInfo;
    QGridLayout *gridLayout_4;
    QLabel *labelSampleStep;
    QLineEdit *lEditSampleStep;
    QLabel *labelDepth;
    QLineEdit *lEditDepth;
    QLabel *labelPilingDiameter;
    QLineEdit *lEditPilingDiameter;
    QSpacerItem *verticalSpacer;
    QWidget *widgetSectionInfo;
    QVBoxLayout *verticalLayout_4;
    QGroupBox *groupBoxSectionInfo;
    QGridLayout *gridLayout_5;
    QLabel *labelChannelName;
    QLabel *labelSectionNo;
    QLabel *labelDistanceName;
    QLabel *labelGainName;
    QLabel *labelDelayName;
    QLabel *labelFilterHName;
    QLabel *labelFilterLName;
    QLabel *labelZeroName;
    // Each channel row holds eight widgets, a label and seven edits, to match the eight heading
    // labels above. A new column needs a heading and one edit for each channel.
    QLabel *labelCh1;
    QLineEdit *lEditSection1;
    QLineEdit *lEditDistanceCh1;
    QLineEdit *lEditGainCh1;
    QLineEdit *lEditDelayCh1;
    QLineEdit *lEditFilterHCh1;
    QLineEdit *lEditFilterLCh1;
    QLineEdit *lEditZeroCh1;
    QLabel *labelCh2;
    QLineEdit *lEditSection2;
    QLineEdit *lEditDistanceCh2;
    QLineEdit *lEditGainCh2;
    QLineEdit *lEditDelayCh2;
    QLineEdit *lEditFilterHCh2;
    QLineEdit *lEditFilterLCh2;
    QLineEdit *lEditZeroCh2;
    QFrame *frame;
    QHBoxLayout *horizontalLayout;
    QLabel *labelProbeName;
    // Radio buttons exclude each other only within one parent or button group, so these two must
    // stay together.
    QRadioButton *radioBtnEmitted;
    QRadioButton *radioBtnReceive;
    QHBoxLayout *horizontalLayout_2;
    QSpacerItem *horizontalSpacer;
    QPushButton *btnConfirm;
    QPushButton *btnCancel;

    // Builds the form on dialog, sets its texts and binds the dialog's
    // on_<object>_<signal> slots.
    void setupUi(QDialog *dialog);
    // Writes to widgets that must already exist, so it cannot run before they are built.
    void retranslateUi(QDialog *dialog);

private:
    void setupProjectGroup(QDialog *dialog);
    void setupSysConfigGroup(QDialog *dialog);
    void setupPileGroup(QDialog *dialog);
    void setupSectionGroup(QDialog *dialog);
    void setupButtonRow(QDialog *dialog);
};

#endif // DKSAMPLEINFOFORM_H

#ifndef TEXTSTART_H
#define TEXTSTART_H

class QLineEdit;

// A field of a panel too narrow for a long name shows the name's beginning,
// by which one name is told from another, whenever nobody types in it: when
// a text is put into it and when the typing in it ends by leaving it. A
// field shows its cursor's end of the text otherwise, so a company name
// would read as another company.
void showTextStart(QLineEdit *field);

#endif // TEXTSTART_H

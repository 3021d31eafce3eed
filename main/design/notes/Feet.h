// The feet of the screens: the agreement line of the sign-in screen and, with the manager state,
// the contact-support line and the account-page note.
#pragma once

#include <QWidget>

// The agreement sentence split around its link, and the size it is drawn at.
struct AgreementLine {
  QString lead;   // before the link
  QString link;   // the link's label
  QString trail;  // after the link
  double size = 12;

  // From the (translated) sentence holding "{link}" and the link label: size 12 while the whole
  // line measures at most the window width less 16, else 11. Without "{link}" the sentence, one
  // space and the link.
  static AgreementLine from(const QString& sentence, const QString& link);
};

class AgreementFoot : public QWidget {
  Q_OBJECT
 public:
  explicit AgreementFoot(QWidget* parent = nullptr);
  const AgreementLine& line() const { return line_; }

 private:
  AgreementLine line_;
};

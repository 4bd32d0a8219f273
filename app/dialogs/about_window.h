#pragma once

#include <QDialog>

class QPushButton;

namespace quillet::app {

class AgreementWindow;
class DialogService;

// The About window: name, version, credit and contact, and the way back to
// the agreement. A new one is made for every showing.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // The result when the agreement shown from here was left through Exit.
  static constexpr int kEndProgramResult = 2;

  AboutWindow(DialogService& dialogs, AgreementWindow& agreement, bool withPreview, QWidget* parent);

 protected:
  // Escape shows the agreement.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ViewAgreementPressed();

  DialogService& dialogs_;
  AgreementWindow& agreement_;
  QPushButton* viewAgreement_;
};

}  // namespace quillet::app

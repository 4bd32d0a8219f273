// One QApplication for every test of a window test program (the GUI and the
// preview tests), on Qt's offscreen platform unless another is asked for,
// with settings in a folder of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "app/texts/language.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    application_ = std::make_unique<QApplication>(argc_, argv_);
    // The windows in another language than English, where one is asked for.
    if (const QString language = qEnvironmentVariable("QUILLET_TEST_LANGUAGE"); !language.isEmpty()) {
      ASSERT_TRUE(quillet::app::InstallTranslations(language)) << language.toStdString();
    }
    settings_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(settings_->isValid());
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
      QSettings::setPath(format, QSettings::UserScope, settings_->path());
      QSettings::setPath(format, QSettings::SystemScope, settings_->path() + "/system");
    }
  }
  void TearDown() override {
    settings_.reset();
    application_.reset();
  }

 private:
  int argc_ = 1;
  char name_[13] = "window_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QTemporaryDir> settings_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

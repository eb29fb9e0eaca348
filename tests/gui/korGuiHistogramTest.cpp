// The histogram under the editor's Distribution line, on the example shop in a temp store: its
// bars follow the shape the settings give, a shape the line or the settings refuse hides it,
// and drawing it moves no random sequence that runs and previews start from.

#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/korAppDatabases.h"
#include "config/korFillProjectInfo.h"
#include "filler/generation/korFillFields.h"
#include "filler/project/korFillProject.h"
#include "foundation/korFormat.h"
#include "foundation/korRandom.h"
#include "gui/fFieldFrame.h"
#include "gui/fProjectEditor.h"
#include "gui/korValueHistogram.h"
#include "korGuiFixture.h"

namespace kor::test {

namespace {
TCustomFillField& FieldOf(TkorFillProject& project, const std::string& item, const std::string& field) {
  for (const auto& each : project.FindItem(item)->GetFields())
    if (each->GetName() == field) return *each;
  qFatal("no field %s.%s", item.c_str(), field.c_str());
}

double Share(const std::vector<double>& bins, std::size_t bin) {
  return bins[bin] / std::accumulate(bins.begin(), bins.end(), 0.0);
}

// A text put into the line as a whole, as a paste does.
void Paste(QLineEdit* line, const QString& text) {
  line->setText(text);
  emit line->textEdited(text);
}
}  // namespace

class TGuiHistogramTest : public TGuiTestBase {
  Q_OBJECT

private:
  std::unique_ptr<TkorFillProjectInfo> header_;
  std::unique_ptr<TfrmProjectEditor> editor_;

  TValueHistogram* Histogram() const { return editor_->FieldFrame()->findChild<TValueHistogram*>(); }
  bool Shown() const { return Histogram() && Histogram()->isVisibleTo(editor_.get()); }

  // Shows the field with the fill type; its histogram comes after the frame's timer.
  void Select(TCustomFillField& field, TFillType fillType) {
    editor_->SelectField(field);
    QVERIFY(editor_->ChooseFillType(fillType));
  }

  TIntegerFillField& Quantity(__int128 from, __int128 to) {
    auto& quantity = static_cast<TIntegerFillField&>(FieldOf(editor_->Project(), "ORDER_LINE", "QUANTITY"));
    quantity.RandomFrom = from;
    quantity.RandomTo = to;
    return quantity;
  }

private slots:
  void initTestCase() {
    MakeStore();
    RegisterShop();
    StartMain();
    // Categories for a link to read.
    TOpenDatabase shop = OpenDatabase(RegistrationByAlias("shop"));
    for (int id = 1; id <= 5; ++id)
      shop.Connection->ExecuteCustom("CUSTOM", Format("insert into CATEGORY (ID, NAME) values (%d, 'C%d')", id, id));
    header_ = TkorFillProjectManager::Instance().NewHeader();
    header_->SetDefaultDatabase(&RegistrationByAlias("shop"));
    editor_ = TfrmProjectEditor::Create(main_.get(), *header_);
    QVERIFY(editor_);
  }

  void cleanupTestCase() {
    editor_.reset();
    main_.reset();
  }

  // A bell in the middle of 0 .. 100; level bars where 31 whole numbers share 24 bars; a list's
  // weights and the parents' Zipf shares. The same settings draw the same bars again.
  void BarsFollowTheShape() {
    TkorFillProject& project = editor_->Project();
    const std::uint32_t seed = Rng().Seed();
    const std::uint64_t draws = Rng().Draws();
    TCustomFillField& status = FieldOf(project, "ORDERS", "STATUS");
    status.Values = {"NEW", "PAID", "SHIPPED"};
    TCustomFillField& category = FieldOf(project, "PRODUCT", "CATEGORY_ID");
    category.RefTable = "CATEGORY";
    category.RefColumn = "ID";
    using Bins = std::vector<double>;
    struct Case {
      const char* name;
      std::function<TCustomFillField&()> field;
      TFillType fillType;
      const char* shape;
      std::function<void(const Bins&)> check;
    };
    const std::vector<Case> cases = {
        {"normal", [&]() -> TCustomFillField& { return Quantity(0, 100); }, fltRandomValues, "normal(50, 10)",
         [](const Bins& bins) {
           const auto peak = static_cast<std::size_t>(std::ranges::max_element(bins) - bins.begin());
           QVERIFY(peak >= bins.size() / 3 && peak < bins.size() * 2 / 3);
           QVERIFY(bins.front() < bins[peak] / 10 && bins.back() < bins[peak] / 10);
         }},
        {"uniform", [&]() -> TCustomFillField& { return Quantity(0, 30); }, fltRandomValues, "",
         [](const Bins& bins) {
           QCOMPARE(bins.size(), std::size_t{24});
           for (std::size_t b = 0; b < bins.size(); ++b)
             QVERIFY2(std::abs(Share(bins, b) * 24 - 1) < 0.4, qPrintable(QString::number(b)));
         }},
        {"weighted", [&]() -> TCustomFillField& { return status; }, fltValuesFromList, "weighted(70, 20, 10)",
         [](const Bins& bins) {
           QCOMPARE(bins.size(), std::size_t{3});
           const double shares[] = {0.7, 0.2, 0.1};
           for (std::size_t b = 0; b < 3; ++b) QVERIFY(std::abs(Share(bins, b) - shares[b]) < 0.04);
         }},
        {"zipf", [&]() -> TCustomFillField& { return category; }, fltReferentialLink, "zipf(1.1)",
         [](const Bins& bins) {
           QCOMPARE(bins.size(), std::size_t{5});
           QVERIFY(std::ranges::max_element(bins) == bins.begin() && bins[0] > 4 * bins[4]);
         }},
    };
    Bins first;
    for (const Case& c : cases) {
      TCustomFillField& field = c.field();
      field.Distribution = TDistribution::Parse(c.shape);
      Select(field, c.fillType);
      QTRY_VERIFY2(Shown(), c.name);
      c.check(Histogram()->Bins());
      if (QTest::currentTestFailed()) QFAIL(c.name);
      if (first.empty()) first = Histogram()->Bins();
    }
    Quantity(0, 100).Distribution = TDistribution::Parse("normal(50, 10)");
    Select(Quantity(0, 100), fltRandomValues);
    QTRY_VERIFY(Shown());
    QCOMPARE(Histogram()->Bins(), first);
    // Drawn on a sequence of its own.
    QCOMPARE(Rng().Seed(), seed);
    QCOMPARE(Rng().Draws(), draws);
  }

  // A shape the line cannot read hides the histogram at once, one the settings refuse once it is
  // tried; a shape that reads and fits brings it back. Fill types without a shape have none.
  void HiddenWhileRefused() {
    TIntegerFillField& quantity = Quantity(0, 100);
    quantity.Distribution = {};
    Select(quantity, fltRandomValues);
    QTRY_VERIFY(Shown());
    QLineEdit* shape = nullptr;
    for (QLineEdit* line : editor_->FieldFrame()->findChildren<QLineEdit*>())
      if (line->accessibleName() == "Distribution") shape = line;
    QVERIFY(shape);
    Paste(shape, "normal(1)");
    QVERIFY(!Shown());
    Paste(shape, "normal(50, 10)");
    QTRY_VERIFY(Shown());
    // Three weights for 101 values.
    Paste(shape, "weighted(70, 20, 10)");
    QTRY_VERIFY(!Shown());
    QVERIFY(editor_->ChooseFillType(fltFixedValue));
    QVERIFY(!Shown());
  }
};

}  // namespace kor::test

KORVANE_GUI_TEST_MAIN(kor::test::TGuiHistogramTest)
#include "korGuiHistogramTest.moc"

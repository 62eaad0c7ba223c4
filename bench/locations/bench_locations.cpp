// The location windows on a city list of 10 000 entries: loading it into the setup dialog's
// chooser, opening the dialog, and one Add in the editor (insert in name order, rewrite the
// file, refill the chooser), through the button and as the bare list operation.

#include "locations/city_list_file.h"
#include "locations/form4.h"
#include "locations/listedit.h"
#include "locations/name_order.h"
#include "support/program_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace orvant::bench {

namespace {

constexpr int kCities = 10000;

// Names "City 00000" to "City 09999" in name order, with a mix of rules.
CityList bigList() {
    const std::int16_t rules[] = {0, 1, 2, 4, 1545, 4111};
    CityList list;
    list.reserve(kCities);
    for (int i = 0; i < kCities; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "City %05d, Country", i);
        const std::int16_t rule = rules[i % 6];
        list.push_back({name, (i % 27) - 12.0, (i % 27) - 11.0, double(rule), double(rule), rule});
    }
    return list;
}

// A program in a temporary directory whose city list file holds the big list.
struct BigListProgram {
    BigListProgram() {
        fixture.writeDataFile(kCityListFileName, cityListFileBytes(bigList()));
        fixture.platform.setNow(2026, 7, 1, 12, 0, 0);
    }
    Program& program() { return *fixture.program; }
    test::ProgramFixture fixture;
};

void BM_LoadIntoChooser(benchmark::State& state) {
    BigListProgram run;
    Form4 dialog(run.program(), nullptr);
    CityList list;
    for (auto _ : state) {
        loadCityList(run.program(), list, *dialog.orteingabe);
        benchmark::DoNotOptimize(list.data());
    }
    if (dialog.orteingabe->count() != kCities || !run.fixture.platform.messages().empty()) {
        state.SkipWithError("the list was not loaded whole");
    }
}
BENCHMARK(BM_LoadIntoChooser)->Unit(benchmark::kMillisecond);

void BM_OpenLocationSetup(benchmark::State& state) {
    BigListProgram run;
    for (auto _ : state) {
        Form4* dialog = openLocationSetup(run.program(), nullptr, [](const auto&) {});
        QApplication::processEvents();
        dialog->cancel->click();
        delete dialog;
    }
}
BENCHMARK(BM_OpenLocationSetup)->Unit(benchmark::kMillisecond);

void BM_AddThroughTheEditor(benchmark::State& state) {
    BigListProgram run;
    const std::string original = cityListFileBytes(bigList());
    std::unique_ptr<ListEdit> editor;
    for (auto _ : state) {
        state.PauseTiming();
        run.fixture.writeDataFile(kCityListFileName, original);
        editor = std::make_unique<ListEdit>(run.program(), nullptr);
        editor->load();
        editor->orteingabe->setEditText(QStringLiteral("City 05000a, Country"));
        editor->opt_stand[1]->setChecked(true);
        run.fixture.platform.expectMessage(QStringLiteral("New Location"), MessageAnswer::Ok);
        state.ResumeTiming();
        editor->dazu->click();
    }
    if (editor->cityList().size() != kCities + 1 || editor->orteingabe->count() != kCities + 1 ||
        editor->cityList()[5001].name != "City 05000a, Country") {
        state.SkipWithError("the entry was not added in its place");
    }
}
BENCHMARK(BM_AddThroughTheEditor)->Unit(benchmark::kMillisecond);

void BM_InsertAndRewrite(benchmark::State& state) {
    BigListProgram run;
    const CityList original = bigList();
    CityList list;
    for (auto _ : state) {
        state.PauseTiming();
        list = original;
        state.ResumeTiming();
        insertInNameOrder(list, {"City 05000a, Country", 1, 2, 1, 1, 1});
        if (!saveCityList(run.program(), list)) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
}
BENCHMARK(BM_InsertAndRewrite)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orvant::bench

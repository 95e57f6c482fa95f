import QtQuick
import QtQuick.Dialogs
import Tesmor

// The report page: the revenue, bookings, expenses and profit of one day with the rates, the
// recent days and the day's expenses. The page is a loader while its request is out; the forms
// are made anew from every answer. An answer the panels cannot use shows the header and "Try
// again" instead.
Item {
    id: page

    ReportState {
        id: report
        objectName: "reportState"
        app: App
        onDatePickerRequested: datePicker.open()
        onExportRequested: saveDialog.show()
    }

    Component.onCompleted: report.start()

    FadingLoader {
        objectName: "reportLoader"
        anchors.centerIn: parent
        visible: report.loading
    }

    ReportFailure {
        objectName: "reportFailure"
        anchors.fill: parent
        visible: !report.loading && report.failed
        report: report
    }

    Loader {
        objectName: "reportForms"
        anchors.fill: parent
        active: !report.loading && report.hasReport
        // Every answer makes the forms anew; the state object itself stays the same.
        Component.onCompleted: setSource("ReportForms.qml", { report: report })
    }

    DatePicker {
        id: datePicker
        objectName: "reportDatePicker"
        firstDate: new Date(2022, 11, 31)
        lastDate: CalendarDays.lastPickableMidnight()
        onPicked: day => report.pickDay(day)
    }

    AppFileDialog {
        id: saveDialog
        objectName: "reportSaveDialog"
        title: qsTr("Save the report")
        purpose: qsTr("save the report")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "csv"
        nameFilters: [qsTr("CSV files (*.csv)")]
        currentFolder: report.exportFolder
        selectedFile: report.exportFile
        onAccepted: report.exportCsv(selectedFile)
    }
}

; The installer for operators outside the family: the program on its own,
; a Start menu entry, .adi and .adif logs opened with it, an uninstaller.
; Made by tools/windows.sh:
;   makensis -DVERSION=4.6 -DSOURCE=<program folder> -DFILES=<files.nsh>
;            -DUNFILES=<unfiles.nsh> -DOUTFILE=<installer.exe> installer.nsi
; 64-bit only: the program is, and a 32-bit installer cannot see the 64-bit
; Program Files and registry without redirection.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define KEY "award-log-print"
!define TITLE "アワードログの印刷"
!define PROGID "award-log-print.adif"
!define UNINSTALL "Software\Microsoft\Windows\CurrentVersion\Uninstall\${KEY}"

Name "${TITLE} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${KEY}"
RequestExecutionLevel admin
ShowInstDetails show

; The program's licence (MIT), shown before anything is installed; the
; data's licences are installed beside it.
LicenseData "${SOURCE}/LICENSE.txt"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\award-log-print.exe"

  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "ADIF log"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\award-log-print.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\award-log-print.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\.adi" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\.adif" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\.adi\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "Software\Classes\.adif\OpenWithProgids" "${PROGID}" ""

  WriteRegStr HKLM "${UNINSTALL}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL}" "Publisher" "award-log-print"
  WriteRegStr HKLM "${UNINSTALL}" "DisplayIcon" "$INSTDIR\award-log-print.exe"
  WriteRegStr HKLM "${UNINSTALL}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${TITLE}.lnk"

  ; The extensions go back to nobody only if they are still ours.
  ReadRegStr $0 HKLM "Software\Classes\.adi" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegValue HKLM "Software\Classes\.adi" ""
  ReadRegStr $0 HKLM "Software\Classes\.adif" ""
  StrCmp $0 "${PROGID}" 0 +2
    DeleteRegValue HKLM "Software\Classes\.adif" ""
  DeleteRegValue HKLM "Software\Classes\.adi\OpenWithProgids" "${PROGID}"
  DeleteRegValue HKLM "Software\Classes\.adif\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.adi\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\.adif\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\.adi"
  DeleteRegKey /ifempty HKLM "Software\Classes\.adif"
  DeleteRegKey HKLM "Software\Classes\${PROGID}"
  DeleteRegKey HKLM "${UNINSTALL}"

  ; Only what was installed: the folder may have been chosen by hand.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

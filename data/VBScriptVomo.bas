' Vomo-Makrodatei: Funktionen, die jede Formel des Rechendokuments als "@Name(Wert, ...)" aufrufen kann.
' Eigene Funktionen gehoeren in die Benutzer-Makrodatei oder in das Skript des Dokuments; diese Datei
' wird mit dem Programm ausgeliefert und bei jeder Installation ersetzt.

' Der groessere von zwei Werten.
Function Max2(a, b)
    If a > b Then
        Max2 = a
    Else
        Max2 = b
    End If
End Function

' Der kleinere von zwei Werten.
Function Min2(a, b)
    If a < b Then
        Min2 = a
    Else
        Min2 = b
    End If
End Function

' Der Wert x, begrenzt auf den Bereich von u bis o.
Function Begrenzt(x, u, o)
    Begrenzt = Min2(Max2(x, u), o)
End Function

' Winkel: Grad in Bogenmass und zurueck.
Function Bogen(grad)
    Bogen = grad * Atn(1) / 45
End Function

Function Grad(bogen)
    Grad = bogen * 45 / Atn(1)
End Function

' Querschnittsflaeche eines Stabes mit dem Durchmesser d [mm] in cm2.
Function StabFlaeche(d)
    StabFlaeche = Atn(1) * d * d / 100
End Function

' Bewehrungsquerschnitt [cm2/m] von Staeben mit dem Durchmesser d [mm] im Abstand s [cm].
Function AsJeMeter(d, s)
    AsJeMeter = StabFlaeche(d) * 100 / s
End Function

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>language</name>
    <message>
        <source>Ελληνικά</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Η γλώσσα των παραθύρων του προγράμματος</source>
        <translation>The language of the program&apos;s windows</translation>
    </message>
</context>
<context>
    <name>optics</name>
    <message>
        <source>αέρας</source>
        <translation>air</translation>
    </message>
    <message>
        <source>νερό</source>
        <translation>water</translation>
    </message>
    <message>
        <source>γυαλί</source>
        <translation>glass</translation>
    </message>
    <message>
        <source>διαμάντι</source>
        <translation>diamond</translation>
    </message>
</context>
<context>
    <name>wavebend</name>
    <message>
        <source>ΣΥΜΠΕΡΙΦΟΡΑ ΤΩΝ ΚΥΜΑΤΩΝ</source>
        <translation>BEHAVIOUR OF WAVES</translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΑΣΗ ΚΑΙ ΔΙΑΘΛΑΣΗ</source>
        <translation>REFLECTION AND REFRACTION</translation>
    </message>
    <message>
        <source>n2 ΤΟΥ ΚΑΤΩ ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = </source>
        <translation>n2 OF THE LOWER TO n1 OF THE UPPER: n2/n1 = </translation>
    </message>
    <message>
        <source>Παράθυρο σχεδίασης των κυμάτων και των ακτίνων</source>
        <translation>Window where the waves and the rays are drawn</translation>
    </message>
    <message>
        <source>Κάτω μέσο</source>
        <translation>Lower medium</translation>
    </message>
    <message>
        <source>Το δεύτερο μέσο</source>
        <translation>The second medium</translation>
    </message>
    <message>
        <source>Σταμάτα</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Σταματά την κίνηση των κυμάτων</source>
        <translation>Stops the motion of the waves</translation>
    </message>
    <message>
        <source>Κύματα</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Καθαρίζει την εικόνα και ξεκινά τα κύματα από την αρχή</source>
        <translation>Clears the picture and starts the waves from the beginning</translation>
    </message>
    <message>
        <source>Ακτίνα</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>Σταματά τα κύματα και σχεδιάζει το διάγραμμα των ακτίνων</source>
        <translation>Stops the waves and draws the ray diagram</translation>
    </message>
    <message>
        <source>Τέλος</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Τερματίζει το πρόγραμμα</source>
        <translation>Ends the program</translation>
    </message>
    <message>
        <source>Ρυθμίσεις και ενδείξεις της προσομοίωσης</source>
        <translation>Settings and read-outs of the simulation</translation>
    </message>
    <message>
        <source>Δείξε ανακλώμενο κύμα</source>
        <translation>Show reflected wave</translation>
    </message>
    <message>
        <source>Όταν είναι επιλεγμένο, η κίνηση δείχνει και το ανακλώμενο κύμα</source>
        <translation>When checked, the animation shows the reflected wave too</translation>
    </message>
    <message>
        <source>Λεζάντα του πλαισίου επιλογής</source>
        <translation>Caption of the check box</translation>
    </message>
    <message>
        <source>Γωνία πρόσπτωσης</source>
        <translation>Angle of incidence</translation>
    </message>
    <message>
        <source>Ρυθμίζει τη γωνία πρόσπτωσης σε μοίρες, από 1 έως 90</source>
        <translation>Sets the angle of incidence in degrees, from 1 to 90</translation>
    </message>
    <message>
        <source>Γωνία πρόσπτωσης σε χρήση</source>
        <translation>Angle of incidence in use</translation>
    </message>
    <message>
        <source>Δείχνει τη γωνία πρόσπτωσης σε μοίρες</source>
        <translation>Shows the angle of incidence in degrees</translation>
    </message>
    <message>
        <source>Κρίσιμη γωνία</source>
        <translation>Critical angle</translation>
    </message>
    <message>
        <source>Δείχνει την κρίσιμη γωνία ολικής ανάκλασης, όταν το κάτω μέσο είναι το αραιότερο</source>
        <translation>Shows the critical angle of total reflection, when the lower medium is the optically less dense one</translation>
    </message>
    <message>
        <source>Ανακλώμενο ποσοστό</source>
        <translation>Reflected percentage</translation>
    </message>
    <message>
        <source>Δείχνει το ποσοστό του πλάτους που ανακλάται</source>
        <translation>Shows the percentage of the amplitude that is reflected</translation>
    </message>
    <message>
        <source>Διαθλώμενο ποσοστό</source>
        <translation>Refracted percentage</translation>
    </message>
    <message>
        <source>Δείχνει το ποσοστό του πλάτους που διαθλάται</source>
        <translation>Shows the percentage of the amplitude that is refracted</translation>
    </message>
    <message>
        <source>Λόγος δεικτών διάθλασης n2/n1</source>
        <translation>Ratio of refractive indices n2/n1</translation>
    </message>
    <message>
        <source>Ρυθμίζει το λόγο n2/n1 του κάτω προς το πάνω μέσο, από 0,50 έως 3,00</source>
        <translation>Sets the ratio n2/n1 of the lower to the upper medium, from 0.50 to 3.00</translation>
    </message>
    <message>
        <source>Λόγος n2/n1</source>
        <translation>Ratio n2/n1</translation>
    </message>
    <message>
        <source>Δείχνει το λόγο των δεικτών διάθλασης n2/n1</source>
        <translation>Shows the ratio of the refractive indices n2/n1</translation>
    </message>
    <message>
        <source>ΣΤΑΜΑΤΑ</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>ΚΥΜΑΤΑ</source>
        <translation>WAVES</translation>
    </message>
    <message>
        <source>ΑΚΤΙΝΑ</source>
        <translation>RAY</translation>
    </message>
    <message>
        <source>ΤΕΛΟΣ</source>
        <translation>END</translation>
    </message>
    <message>
        <source>Incidence Angle = </source>
        <translation>Incidence Angle = </translation>
    </message>
    <message>
        <source>REFLECTED WAVE</source>
        <translation>REFLECTED WAVE</translation>
    </message>
    <message>
        <source>ΔΕΙΞΕ ΑΝΑΚΛΩΜΕΝΟ ΚΥΜΑ</source>
        <translation>SHOW REFLECTED WAVE</translation>
    </message>
    <message>
        <source>Reflected % = </source>
        <translation>Reflected % = </translation>
    </message>
    <message>
        <source>Refracted % = </source>
        <translation>Refracted % = </translation>
    </message>
    <message>
        <source>Critical Angle=</source>
        <translation>Critical Angle=</translation>
    </message>
    <message>
        <source>Reflected= </source>
        <translation>Reflected= </translation>
    </message>
    <message>
        <source>Refracted= </source>
        <translation>Refracted= </translation>
    </message>
    <message>
        <source>ΚΡΙΣΙΜΗ ΓΩΝΙΑ= </source>
        <translation>CRITICAL ANGLE= </translation>
    </message>
    <message>
        <source>Incidence Angle= </source>
        <translation>Incidence Angle= </translation>
    </message>
    <message>
        <source>ΑΝΑΚΛΩΜΕΝΟ = </source>
        <translation>REFLECTED = </translation>
    </message>
    <message>
        <source>ΔΙΑΘΛΩΜΕΝΟ = </source>
        <translation>REFRACTED = </translation>
    </message>
    <message>
        <source>n2 TOY KATΩ  ΠΡΟΣ n1 ΤΟΥ ΠΑΝΩ: n2/n1 = </source>
        <translation>n2 OF THE LOWER  TO n1 OF THE UPPER: n2/n1 = </translation>
    </message>
</context>
</TS>
